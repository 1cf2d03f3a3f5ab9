/*
 * Describes the library from build-time constants and the host from its `QCoreApplication`
 * properties, turning empty properties into absent ones.
 */
#include "Platform/System/Bundle.h"

#include <QCoreApplication>

#include <algorithm>

namespace quorvex {
namespace {

std::optional<QString> unlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

Bundle Bundle::framework()
{
    return {.name = "Quorvex", .shortVersion = QUORVEX_VERSION, .identifier = "ru.zel.sdk.auth"};
}

Bundle Bundle::main()
{
    Bundle bundle{.name = unlessEmpty(QCoreApplication::applicationName()),
                  .shortVersion = unlessEmpty(QCoreApplication::applicationVersion())};
    QStringList domain = QCoreApplication::organizationDomain().split('.', Qt::SkipEmptyParts);
    // The identifier needs both parts: "example.com" and "Shop" give "com.example.Shop". An empty
    // domain splits into no parts, so it leaves the identifier absent.
    if (!domain.isEmpty() && bundle.name) {
        std::reverse(domain.begin(), domain.end());
        bundle.identifier = domain.join('.') + '.' + *bundle.name;
    }
    return bundle;
}

} // namespace quorvex
