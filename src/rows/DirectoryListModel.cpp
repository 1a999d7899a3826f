/*
 * Keeps the folders to be renamed as a flat table model with three columns (old name, new name,
 * verdict). The rows sit in a vector, and a key index maps each row's key to its position and
 * turns away duplicates. appendAll, removeMarked, removeAll and reorder each renumber that index
 * in step with the vector and send the matching model signals. All four refuse while m_held is
 * set. During that time a pass's results come in through Hold::takeOver, which swaps values into
 * the rows and reports one dataChanged span. Tooltips work out the order of renames, and any
 * cycles, from the rows' current names each time they are asked for.
 */
#include "DirectoryListModel.h"

#include "RowsSnapshot.h"

#include "common/NameBytes.h"
#include "platform/FreedMemory.h"

#include <QStringList>

#include <algorithm>

DirectoryListModel::DirectoryListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The table is flat: only the invisible root has rows, so any valid parent reports none.
int DirectoryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

// Like rowCount, a valid parent has no columns, so views never look for children.
int DirectoryListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DirectoryListModel::data(const QModelIndex& index, int role) const
{
    // Turns away indexes from another model, or with a valid parent, before row() is reached with
    // their row number.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Display, tooltip and accessible text are the only roles with data; screen readers get the
    // same cell text as the display.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    // Fetched before the tooltip branch, which looks the row up again by its number.
    const DirectoryRow& r = row(index.row());
    if (role == Qt::ToolTipRole)
        return toolTip(index.row(), index.column());
    switch (index.column()) {
    case NameColumn:
        // Names go through VisibleName, so bytes that are not UTF-8 show as escapes and the list
        // shows the same text as the tooltip.
        return VisibleName(r.name());
    case NewNameColumn:
        return VisibleName(r.newName);
    case VerdictColumn:
        return r.verdictText();
    default:
        return {};
    }
}

// Walks backwards from the row just above and returns the nearest earlier row that has the same
// parent and can rename to the same new name, ignoring case. For example, if rows 0 and 2 both
// propose "X" under one parent and row 3 asks, the answer is 2. Returns -1 when there is no such
// row.
int DirectoryListModel::rowProposingFirst(int position) const
{
    const DirectoryRow& r = row(position);
    for (int i = position - 1; i >= 0; --i) {
        const DirectoryRow& earlier = row(i);
        if (earlier.parentId == r.parentId &&
            earlier.verdict.outcome == Verdict::Outcome::CanRename &&
            earlier.newName.compare(r.newName, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Finds the first other row under the same parent whose current name is exactly this row's new
// name and that will itself be renamed. This row has to wait for that one. The name match is
// case-sensitive, unlike rowProposingFirst.
int DirectoryListModel::rowGivingUpName(int position) const
{
    const DirectoryRow& r = row(position);
    for (int i = 0; i < count(); ++i) {
        const DirectoryRow& other = row(i);
        if (i != position && other.parentId == r.parentId && other.name() == r.newName &&
            other.verdict.outcome == Verdict::Outcome::CanRename)
            return i;
    }
    return -1;
}

// Builds the extra tooltip line for a row that can be renamed. The line is either a note that only
// the case changes, a swap cycle, or the row it must wait for. It is empty when the row waits for
// nothing.
QString DirectoryListModel::plannedHint(int position) const
{
    using namespace Qt::StringLiterals;
    const DirectoryRow& r = row(position);
    // A case-only change ("a" to "A") counts only when no other row gives up the exact new name;
    // otherwise the chain below explains the order.
    if (r.newName != r.name() && r.newName.compare(r.name(), Qt::CaseInsensitive) == 0 &&
        rowGivingUpName(position) < 0)
        return tr("只改变字母大小写：先改为临时名称，再改为新名称。");
    const int after = rowGivingUpName(position);
    if (after < 0)
        return {};
    // Back to this row within a few steps: a cycle.
    int length = 1;
    // Follows the chain of rows that give up names, 64 steps at most, so a chain that loops
    // without coming back here cannot run forever. For a two-row swap with A at position: at = B
    // with length 1, then at = A with length 2, which matches and gives "1 other, 2 in all".
    for (int at = after; at >= 0 && length <= 64; at = rowGivingUpName(at), ++length) {
        if (at == position) {
            return tr("与另外 %1 个目录互换名称（共 %2 个）：其中一个目录先改为临时名称，"
                      "最后再改为新名称。")
                .arg(length - 1)
                .arg(length);
        }
    }
    // The chain ends without coming back, so the row only waits for the row after it. The row
    // number shown is 1-based.
    return tr("在第 %1 行的目录“%2”改名之后再改名。")
        .arg(after + 1)
        .arg(VisibleName(row(after).name()));
}

// Name columns explain their text; every other column gets the verdict, extended with order hints
// and the earlier row that takes the same name.
QString DirectoryListModel::toolTip(int position, int column) const
{
    using namespace Qt::StringLiterals;
    const DirectoryRow& r = row(position);
    switch (column) {
    case NameColumn:
    case NewNameColumn: {
        // Said in words where the list cannot show it: "sp " and "sp" look alike.
        const bool old = column == NameColumn;
        const QString note = UnseenCharactersNote(old ? r.name() : r.newName);
        // The old-name column shows the whole key, not just the name, so the tooltip tells apart
        // rows that look alike in the list.
        const QString shown = VisibleName(old ? r.key : r.newName);
        return note.isEmpty() ? shown : shown + u'\n' + note;
    }
    default:
        break;
    }
    QString text = r.verdictText();
    // The order hint is shown only while a planned preview is on, and only for rows that will
    // actually be renamed.
    if (m_previewPlanned && r.verdict.outcome == Verdict::Outcome::CanRename) {
        if (const QString hint = plannedHint(position); !hint.isEmpty())
            text += u'\n' + hint;
    }
    if (r.verdict.outcome == Verdict::Outcome::NameProposedEarlier) {
        // Found when asked: a row number kept in every verdict would go stale as rows go.
        const int first = rowProposingFirst(position);
        // A negative result means the earlier row is gone or has changed its proposal, so no line
        // is added.
        if (first >= 0) {
            text += tr("\n第 %1 行的目录“%2”先改为这个名称。")
                        .arg(first + 1)
                        .arg(VisibleName(row(first).name()));
        }
    }
    return text;
}

QVariant DirectoryListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The captions are built on every call through tr(), so a change of interface language shows
    // without rebuilding the model.
    const QStringList headers = {tr("目录名称(修改前)"), tr("目录名称(修改后)"), tr("可否修改")};
    // Only horizontal sections in 0..ColumnCount-1 have captions; the vertical header gets
    // nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return headers.at(section);
    return {};
}

Qt::ItemFlags DirectoryListModel::flags(const QModelIndex& index) const
{
    // Never editable: names change only through the rename.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

// Adds one row with only its key and parent set. Returns false when the key is already in the list
// or a Hold is active, because appendAll then adds 0.
bool DirectoryListModel::append(const QString& key, const QString& parent)
{
    return appendAll({DirectoryRow{{}, key, parent, {}, {}, {}}}) == 1;
}

bool DirectoryListModel::containsKey(const QString& key) const
{
    // Looks the key up through the index; the hash picks where the probe starts, and keyAt() gives
    // the stored keys to compare against.
    return m_keys.find(key, KeyHash(key), keyAt()) >= 0;
}

void DirectoryListModel::reserve(int rows)
{
    m_rows.reserve(size_t(rows));
}

// Only one Hold can exist at a time: while m_held is set, a second request gets nothing.
std::optional<DirectoryListModel::Hold> DirectoryListModel::hold()
{
    if (m_held)
        return std::nullopt;
    return Hold(*this);
}

int DirectoryListModel::appendAll(std::vector<DirectoryRow> rows)
{
    // Adding rows is refused while held, so positions stay as the holder saw them.
    if (m_held)
        return 0;
    // Each key is hashed once here; appendRows then uses the hash both to find and to insert the
    // key.
    std::vector<HashedRow> hashed = withKeyHashes(std::move(rows));
    return appendRows(hashed);
}

std::vector<HashedRow> DirectoryListModel::withKeyHashes(std::vector<DirectoryRow> rows)
{
    std::vector<HashedRow> hashed;
    hashed.reserve(rows.size());
    for (DirectoryRow& row : rows) {
        const size_t hash = KeyHash(row.key);
        hashed.push_back({std::move(row), hash});
    }
    return hashed;
}

int DirectoryListModel::appendRows(std::vector<HashedRow>& rows)
{
    // A row's position is known before it comes in: those kept so far are at the front.
    const int first = count();
    size_t kept = 0;
    // While a batch is being inserted, positions at or past first refer to the batch's own kept
    // rows. A key repeated inside one batch is therefore found as well as one already in the list.
    const auto keyAt = [&](int position) -> const QString& {
        return position < first ? m_rows[size_t(position)].key
                                : rows[size_t(position - first)].row.key;
    };
    for (HashedRow& r : rows) {
        // insert refuses a key that is already present, so the duplicate is skipped and its slot
        // is reused. The test batch a, b, a keeps two rows.
        if (!m_keys.insert(first + int(kept), r.row.key, r.keyHash, keyAt))
            continue;
        // addedAs numbers rows in the order they were accepted, over the model's whole life, so
        // skipped duplicates use no number.
        r.row.addedAs = m_nextAdded++;
        // Kept rows are moved down over skipped ones, so rows[kept] is always the kept row that
        // position first + kept stands for.
        if (&rows[kept] != &r)
            rows[kept] = std::move(r);
        ++kept;
    }
    rows.resize(kept);
    if (rows.empty())
        return 0;
    // One insert notification covers the whole accepted batch, placed after the rows already
    // there.
    beginInsertRows({}, first, first + int(rows.size()) - 1);
    for (HashedRow& r : rows)
        m_rows.push_back(std::move(r.row));
    endInsertRows();
    return int(rows.size());
}

bool DirectoryListModel::removeMarked(const std::vector<bool>& marked)
{
    // While held, nothing is removed and false is returned; true means the marks were applied,
    // even when nothing was marked.
    if (m_held)
        return false;
    // A marks vector shorter than the list leaves the rows past its end unmarked.
    const auto isMarked = [&](size_t i) {
        return i < marked.size() && marked[i];
    };
    size_t firstMarked = 0;
    while (firstMarked < m_rows.size() && !isMarked(firstMarked))
        ++firstMarked;
    // No row is marked, so there is nothing to remove or announce.
    if (firstMarked == m_rows.size())
        return true;
    size_t lastMarked = m_rows.size() - 1;
    while (!isMarked(lastMarked))
        --lastMarked;

    // If every row between the first and last mark is marked, a single remove range describes the
    // whole change.
    bool contiguous = true;
    for (size_t i = firstMarked; i <= lastMarked && contiguous; ++i)
        contiguous = isMarked(i);

    // For six rows marked at 1, 2 and 4 the result is [0, -1, -1, 1, -1, 2]; -1 drops the key from
    // the index.
    std::vector<int> newPosition(m_rows.size());
    int next = 0;
    for (size_t i = 0; i < m_rows.size(); ++i)
        newPosition[i] = isMarked(i) ? -1 : next++;
    // The index is renumbered before the vector changes, since both are only consistent again once
    // the rows are moved as well.
    m_keys.renumber(newPosition);
    // The rows that go are freed here, on the windows' thread: moved into a vector of their own
    // to be freed on the pool, half a million took 0.3 s, most of it first touches of that
    // vector's fresh pages.
    if (contiguous) {
        beginRemoveRows({}, int(firstMarked), int(lastMarked));
        m_rows.erase(m_rows.begin() + qsizetype(firstMarked),
                     m_rows.begin() + qsizetype(lastMarked) + 1);
        endRemoveRows();
        ReturnFreedMemorySoon();
        return true;
    }

    // Scattered rows: one compaction and one reset, instead of a notification per row.
    beginResetModel();
    // Rows before the first mark stay where they are, so compaction starts there and kept rows
    // slide down in their order.
    size_t kept = firstMarked;
    for (size_t i = firstMarked; i < m_rows.size(); ++i) {
        if (!isMarked(i))
            m_rows[kept++] = std::move(m_rows[i]);
    }
    m_rows.resize(kept);
    endResetModel();
    ReturnFreedMemorySoon();
    return true;
}

bool DirectoryListModel::removeAll()
{
    if (m_held)
        return false;
    // A reset rather than a remove range: every row goes, and views drop all their indexes at
    // once.
    beginResetModel();
    std::vector<DirectoryRow> gone = std::exchange(m_rows, {});
    m_keys.clear();
    endResetModel();
    // The old rows are handed to FreeSoon after the views have been told, outside the reset.
    FreeSoon(std::move(gone));
    return true;
}

bool DirectoryListModel::reorder(const std::vector<int>& order)
{
    // order[i] is the old position of the row that goes to position i. It is refused while held or
    // when it is not a permutation.
    return !m_held && reorderRows(order);
}

bool DirectoryListModel::reorderRows(const std::vector<int>& order)
{
    const size_t n = m_rows.size();
    // The order must name every row exactly once: a wrong length, a position out of range or a
    // repeat returns false, and nothing has changed.
    if (order.size() != n)
        return false;
    std::vector<int> newPosition(n, -1);
    for (size_t i = 0; i < n; ++i) {
        if (order[i] < 0 || size_t(order[i]) >= n || newPosition[size_t(order[i])] >= 0)
            return false;
        // For order {2, 0, 1}, newPosition becomes [1, 2, 0]: old row 2 goes to 0.
        newPosition[size_t(order[i])] = int(i);
    }
    bool moves = false;
    // An order that moves nothing returns true without any layout signals.
    for (size_t i = 0; i < n && !moves; ++i)
        moves = order[i] != int(i);
    if (!moves)
        return true;

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<DirectoryRow> reordered;
    reordered.reserve(n);
    for (const int from : order) {
        DirectoryRow& r = m_rows[size_t(from)];
        // A row moved by reordering loses a preview that is not a batch outcome: its new name and
        // verdict are cleared, and must be worked out again for the new order.
        if (r.isPreviewed() && !IsBatchOutcome(r.verdict.outcome)) {
            r.newName.clear();
            r.verdict = {};
        }
        reordered.push_back(std::move(r));
    }
    m_rows = std::move(reordered);
    m_keys.renumber(newPosition);
    // Persistent indexes, such as selections and the current index, are moved to their rows' new
    // positions, so they follow their rows and not the positions they held.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after << this->index(newPosition[size_t(index.row())], index.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    return true;
}

void DirectoryListModel::Hold::takeOver(RowsSnapshot& snapshot)
{
    // Hands the snapshot's collected changes to the vector form of takeOver, while the snapshot
    // decides how they are passed.
    snapshot.takeChanges([this](std::vector<ChangedRow>& changes) { takeOver(changes); });
}

void DirectoryListModel::takeOver(std::vector<ChangedRow>& changes)
{
    // An empty batch sends no dataChanged.
    if (changes.empty())
        return;
    int first = count();
    int last = -1;
    for (ChangedRow& change : changes) {
        if (change.position < 0 || change.position >= count())
            continue; // never past the rows, whatever a pass hands over
        DirectoryRow& r = m_rows[size_t(change.position)];
        // Swapped, not assigned: the values the row gives up go back to the pass's thread.
        if (change.parts & (ChangedRow::Place | ChangedRow::Parent) && r.key != change.key) {
            m_keys.erase(change.position, KeyHash(r.key));
            r.key.swap(change.key);
            m_keys.insert(change.position, r.key, KeyHash(r.key), keyAt());
        }
        // Either a new proposal or a new outcome brings a whole new verdict.
        if (change.parts & (ChangedRow::Proposal | ChangedRow::Outcome))
            std::swap(r.verdict, change.verdict);
        // The text field carries the new name when the proposal changed, otherwise the new parent;
        // a single change never uses it for both.
        if (change.parts & ChangedRow::Proposal)
            r.newName.swap(change.text);
        else if (change.parts & ChangedRow::Parent)
            r.parent.swap(change.text);
        // The rows changed may be far apart; one dataChanged covers the span from the lowest to
        // the highest, across all columns.
        first = std::min(first, change.position);
        last = std::max(last, change.position);
    }
    if (last >= 0)
        Q_EMIT dataChanged(index(first, 0), index(last, ColumnCount - 1));
}
