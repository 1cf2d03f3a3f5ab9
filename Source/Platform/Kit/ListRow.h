#pragma once

#include "Platform/Kit/Image.h"

#include <functional>
#include <vector>

namespace quorvex::kit {

/// A row of a list. What is empty is left out; all texts are plain.
struct ListRow {
    enum class Accessory { none, disclosure, checkmark, link };

    /// For `ListView::updateRow`, and for accessibility.
    QString identifier;
    /// Small capitals above the title: the name of the value that the title shows.
    QString caption;
    /// Beside an icon the title keeps to one line; otherwise both wrap.
    QString title;
    QString subtitle;
    /// Round, at the left; or `iconText` in its place.
    Image icon;
    QString iconText;
    /// A strip of small logos at the right.
    Image picture;
    /// A pill at the right that names what a press on the row does.
    QString tag;
    bool isTagFaded = false;
    Accessory accessory = Accessory::none;
    /// Shows the title in the secondary colour, as for a value that cannot be changed.
    bool isDimmed = false;
    /// Without it the row is neither highlighted nor pressed.
    std::function<void()> onPress;
    /// Called each time the row comes into view, and again when the list's width changes while it is in view: the
    /// moment to fetch its images, for the place that they have at that width.
    std::function<void()> onDisplay;
};

/// The place, in points, that a row as wide as `width` gives its `picture`, which is drawn as large as fits there.
[[nodiscard]] QSize rowPictureRoom(int width);

struct ListSection {
    /// Without a title there is no header, unless `hasHeader` asks for an empty one.
    QString title;
    QString identifier;
    std::vector<ListRow> rows;
    /// Rows that are made only when the list first needs them, after `rows`: `makeRow` makes each of `rowsMadeLater`
    /// by its place among them. A long list so costs only the rows that come into sight; one not yet made passes for as
    /// high as the first of them.
    int rowsMadeLater = 0;
    std::function<ListRow(int index)> makeRow;
    /// Keeps a header's room above the rows even without a title.
    bool hasHeader = false;
};

} // namespace quorvex::kit
