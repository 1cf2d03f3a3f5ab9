#pragma once

// A look into the web page that the user has in front. Each function throws if what it waits for never comes.

#include <QString>
#include <QVariant>

namespace quorvex::test {

/// Waits until a page has loaded whose text contains `text`.
void waitForPage(const QString& text);
/// Waits for the element with that id, and clicks it.
void clickInPage(const QString& id);
/// The value of `script`; invalid if the page went away first.
QVariant evaluateInPage(const QString& script);

} // namespace quorvex::test
