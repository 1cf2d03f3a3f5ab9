#include "Platform/Kit/ListView.h"

#include "Platform/Async/MainThread.h"
#include "Platform/Kit/ListRowPainting.h"
#include "Platform/Kit/UserAction.h"

#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace quorvex::kit {

class ListView::Model final : public QAbstractListModel {
public:
    struct Item {
        explicit Item(ListRow row, RowLayout layout = {})
            : row(std::move(row))
            , layout(std::move(layout))
        {
        }

        ListRow row;
        RowLayout layout;
    };

    /// A row and its layout, wherever they are kept.
    struct Entry {
        const ListRow& row;
        RowLayout& layout;

        [[nodiscard]] int height(int width) const { return layout.height(row, width); }
    };

    using QAbstractListModel::QAbstractListModel;

    void setSections(std::vector<ListSection> sections)
    {
        beginResetModel();
        clear();
        for (ListSection& section : sections) {
            if (section.hasHeader || !section.title.isEmpty())
                items.push_back(
                    std::make_unique<Item>(ListRow{.identifier = section.identifier, .title = section.title},
                                           RowLayout(RowLayout::Kind::header)));
            for (ListRow& row : section.rows)
                items.push_back(std::make_unique<Item>(std::move(row)));
            if (section.rowsMadeLater > 0 && section.makeRow) {
                const int begin = count();
                items.resize(items.size() + static_cast<size_t>(section.rowsMadeLater));
                sources.push_back({begin, count(), std::move(section.makeRow)});
            }
        }
        endResetModel();
    }

    void setParagraphs(const QStringList& texts, int spacing)
    {
        beginResetModel();
        clear();
        // A paragraph is its layout alone: thousands of them would otherwise each cost a whole row.
        paragraphs.reserve(texts.size());
        for (const QString& text : texts)
            paragraphs.emplace_back(text, paragraphs.empty() ? 0 : spacing);
        endResetModel();
    }

    [[nodiscard]] int count() const { return static_cast<int>(items.size() + paragraphs.size()); }

    [[nodiscard]] Entry at(int index) const
    {
        if (!paragraphs.empty())
            return {noRow, paragraphs.at(index)};
        Item& made = item(index);
        return {made.row, made.layout};
    }

    /// The row at `index` and its layout, made now if they were still to be made.
    Item& item(int index) const
    {
        std::unique_ptr<Item>& kept = items.at(index);
        if (!kept) {
            const Source& source = sourceOf(index);
            kept = std::make_unique<Item>(source.make(index - source.begin));
        }
        return *kept;
    }

    /// The height at `width` of the row at `index`, which it needs not be made for.
    [[nodiscard]] int height(int index, int width) const
    {
        if (paragraphs.empty() && !items.at(index))
            return at(sourceOf(index).begin).height(width);
        return at(index).height(width);
    }

    [[nodiscard]] const ListRow& rowAt(int index) const { return at(index).row; }

    /// The place of the first row made so far with that identifier, if there is one.
    [[nodiscard]] std::optional<int> findMade(const QString& identifier) const
    {
        const auto found = std::ranges::find_if(items, [&](const std::unique_ptr<Item>& item) {
            return item && item->layout.kind() == RowLayout::Kind::row && item->row.identifier == identifier;
        });
        return found != items.end() ? std::optional(static_cast<int>(found - items.begin())) : std::nullopt;
    }

    [[nodiscard]] bool isAnyPressable() const
    {
        const auto isPressable = [](const std::unique_ptr<Item>& item) { return item && item->row.onPress; };
        return std::ranges::any_of(items, isPressable)
               || std::ranges::any_of(sources, [&](const Source& source) { return bool(rowAt(source.begin).onPress); });
    }

    [[nodiscard]] int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : count(); }

    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() && rowAt(index.row()).onPress ? Qt::ItemIsEnabled : Qt::NoItemFlags;
    }

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override
    {
        const ListRow& row = rowAt(index.row());
        if (role == Qt::UserRole)
            return row.identifier;
        if (role == Qt::CheckStateRole && row.accessory == ListRow::Accessory::checkmark)
            return Qt::Checked;
        if (role != Qt::DisplayRole)
            return {};
        if (!paragraphs.empty())
            return paragraphs.at(index.row()).paragraph();
        QStringList texts{row.caption, row.title, row.subtitle, row.tag};
        texts.removeAll(QString());
        return texts.join(u'\n');
    }

private:
    /// Rows of a section that are made when first needed, at the places [begin, end) of the list.
    struct Source {
        int begin;
        int end;
        std::function<ListRow(int)> make;
    };

    void clear()
    {
        items.clear();
        sources.clear();
        paragraphs.clear();
    }

    [[nodiscard]] const Source& sourceOf(int index) const
    {
        return *std::ranges::find_if(sources, [&](const Source& source) { return index < source.end; });
    }

    /// Null where a row is still to be made; so a reader, asking for a row, may make it.
    mutable std::vector<std::unique_ptr<Item>> items;
    std::vector<Source> sources;
    mutable std::vector<RowLayout> paragraphs;

    /// What a paragraph passes for its row: nothing to press, show or name.
    inline static const ListRow noRow;
};

class ListView::Delegate final : public QAbstractItemDelegate {
public:
    explicit Delegate(ListView* list)
        : QAbstractItemDelegate(list)
        , m_list(list)
    {
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        return {m_list->width(), m_list->m_model->height(index.row(), m_list->width())};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const Model::Entry item = m_list->m_model->at(index.row());
        if (item.layout.kind() != RowLayout::Kind::row)
            return item.layout.paint(*painter, option.rect, item.row, m_list);

        const QRect plate = option.rect.adjusted(12, 0, -12, 0);
        if (item.row.onPress && option.state.testFlag(QStyle::State_MouseOver))
            fillRounded(*painter, plate, controlRadius, color(Color::fill, m_list));
        if (option.state.testFlag(QStyle::State_HasFocus) && showsFocus(m_list))
            strokeRounded(*painter, plate, controlRadius, color(Color::tint, m_list));
        item.layout.paint(*painter, option.rect, item.row, m_list);
    }

private:
    ListView* m_list;
};

ListView::ListView()
    : m_model(new Model(this))
{
    setModel(m_model);
    setItemDelegate(new Delegate(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setResizeMode(Adjust);
    setWordWrap(true);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_Hover);
    connect(this, &QListView::clicked, this, &ListView::press);
}

void ListView::setSections(std::vector<ListSection> sections)
{
    m_model->setSections(std::move(sections));
    didReset();
}

void ListView::setRows(std::vector<ListRow> rows)
{
    setSections({{.rows = std::move(rows)}});
}

void ListView::setParagraphs(const QStringList& texts, int spacing)
{
    m_model->setParagraphs(texts, spacing);
    didReset();
}

void ListView::didReset()
{
    m_rowsInView = {};
    m_heights.clear();
    setFocusPolicy(m_model->isAnyPressable() ? Qt::TabFocus : Qt::NoFocus);
    updateGeometry();
}

void ListView::updateRow(const QString& identifier, const std::function<void(ListRow&)>& change)
{
    const std::optional<int> index = m_model->findMade(identifier);
    if (!index)
        return;
    Model::Item& item = m_model->item(*index);
    const int oldHeight = item.layout.height(item.row, width());
    change(item.row);
    item.layout.forget();
    if (item.layout.height(item.row, width()) != oldHeight)
        didChangeHeights();
    update(m_model->index(*index));
}

int ListView::heightForWidth(int width) const
{
    return m_heights.at(width, [this](int wanted) {
        int height = 0;
        for (int row = 0; row < m_model->count(); ++row)
            height += m_model->height(row, wanted);
        return height;
    });
}

void ListView::didChangeHeights()
{
    m_heights.clear();
    scheduleDelayedItemsLayout();
    updateGeometry();
}

bool ListView::measureRowsInView()
{
    const QRect inView = viewport()->visibleRegion().boundingRect();
    bool hasChanged = false;
    for (int row = std::max(indexAt(inView.topLeft()).row(), 0); row < m_model->rowCount({}); ++row) {
        if (visualRect(m_model->index(row)).top() > inView.bottom())
            break;
        const Model::Entry item = m_model->at(row);
        hasChanged |= item.layout.measure(item.row, width());
    }
    return hasChanged;
}

void ListView::resizeEvent(QResizeEvent* event)
{
    if (event->size().width() != event->oldSize().width()) {
        // The rows keep their places until they are laid out again at the new width.
        if (!m_anchor)
            m_anchor = rowAtTopOfView();
        // Their pictures have other places, which may need other images.
        m_rowsInView = {};
    }
    Wrapping<QListView>::resizeEvent(event);
}

std::optional<ListView::Anchor> ListView::rowAtTopOfView() const
{
    const QRect inView = viewport()->visibleRegion().boundingRect();
    if (inView.isEmpty() || inView.top() <= 0)
        return std::nullopt;
    const QModelIndex top = indexAt(inView.topLeft());
    if (!top.isValid())
        return std::nullopt;
    const QRect row = visualRect(top);
    return Anchor{top.row(), double(inView.top() - row.top()) / std::max(row.height(), 1)};
}

bool ListView::keepInPlace(const Anchor& anchor)
{
    QScrollArea* area = enclosingScrollArea();
    if (!area || anchor.row >= m_model->count())
        return false;
    const QRect row = visualRect(m_model->index(anchor.row));
    const int top = mapTo(area->widget(), row.topLeft()).y();
    QScrollBar* bar = area->verticalScrollBar();
    const int before = bar->value();
    bar->setValue(top + qRound(anchor.part * row.height()));
    return bar->value() != before;
}

void ListView::paintEvent(QPaintEvent* event)
{
    // After a change of width the rows are laid out anew, and the screen scrolls to keep the reader's row in place.
    const std::optional<Anchor> anchor = std::exchange(m_anchor, std::nullopt);
    if (anchor)
        executeDelayedItemsLayout();
    bool hasScrolled = anchor && keepInPlace(*anchor);
    // The rows out of sight keep a guess at their height, so that their texts cost nothing until they come into view.
    // The rows in sight take their true heights before they are painted, which may bring others into view.
    for (int round = 0; round < 4 && measureRowsInView(); ++round) {
        m_heights.clear();
        doItemsLayout();
        updateGeometry();
        if (anchor)
            hasScrolled |= keepInPlace(*anchor);
    }
    if (hasScrolled)
        return; // What is now in sight is painted next.
    QListView::paintEvent(event);

    const QRect inView = viewport()->visibleRegion().boundingRect();
    const int first = indexAt(inView.topLeft()).row();
    int row = first;
    for (; row >= 0 && visualRect(m_model->index(row)).intersects(inView); ++row) {
        const auto& onDisplay = m_model->rowAt(row).onDisplay;
        if (onDisplay && (row < m_rowsInView.begin || row >= m_rowsInView.end))
            postToMain(this, onDisplay);
    }
    m_rowsInView = {first, row};
}

void ListView::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool isPress = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    // Until the user has moved with the keys, no row shows as the current one, and none is pressed unseen.
    if (isPress && showsFocus(this) && !event->isAutoRepeat())
        return press(currentIndex());
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Home && key != Qt::Key_End)
        return event->ignore();
    if (showsFocus(this) || !currentIndex().isValid())
        QListView::keyPressEvent(event);
    window()->setAttribute(Qt::WA_KeyboardFocusChange);
    update(currentIndex());
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    QModelIndex target = QListView::moveCursor(action, modifiers);
    // Qt would not move at all if the row at that end is a header or a notice.
    const int inward = action == MoveHome ? 1 : action == MoveEnd ? -1 : 0;
    while (inward != 0 && target.isValid() && !target.flags().testFlag(Qt::ItemIsEnabled))
        target = target.siblingAtRow(target.row() + inward);
    return target;
}

void ListView::scrollTo(const QModelIndex& index, ScrollHint)
{
    const QRect row = visualRect(index);
    if (QScrollArea* area = showsFocus(this) ? enclosingScrollArea() : nullptr)
        area->ensureVisible(0, mapTo(area->widget(), row.center()).y(), 0, row.height());
}

QScrollArea* ListView::enclosingScrollArea() const
{
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(ancestor))
            return area;
    }
    return nullptr;
}

void ListView::press(const QModelIndex& index)
{
    if (index.isValid())
        reportUserAction(this, m_model->rowAt(index.row()).onPress);
}

} // namespace quorvex::kit
