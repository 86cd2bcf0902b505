/*
 * Presents a calculated project as a Qt item model in which every index stores its section number
 * as the internal id. Rows come from the result's tree: the root is the only top-level row, and
 * the children of a section are its entries in tree.children. show() copies the project and result
 * in and derives each section's row and critical-path flag. When the tree's shape is unchanged it
 * only announces changed data, so views keep their state. data() turns a section's result flags
 * and critical-path membership into red text, bold font and tooltips.
 */
#include "app/projecttreemodel.h"

#include "app/texts.h"
#include "core/text/numbers.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace korvena {

using namespace project;

namespace {

namespace t = texts::projectwindow;

/// The flags that make a section's figures worth a second look.
constexpr unsigned kMarked = static_cast<unsigned>(SectionFlag::OverVelocity) |
    static_cast<unsigned>(SectionFlag::NoPipeWithinLimit) | static_cast<unsigned>(SectionFlag::NotSized) |
    static_cast<unsigned>(SectionFlag::UnknownSeries) | static_cast<unsigned>(SectionFlag::UnknownDiameter) |
    static_cast<unsigned>(SectionFlag::UnknownOutlet) | static_cast<unsigned>(SectionFlag::UnknownBuilding) |
    static_cast<unsigned>(SectionFlag::Detached);

// Foreground for rows carrying any kMarked flag; rows without one fall back to the view's own
// colour.
const QColor kMarkedText(200, 0, 0);

/// The decimals each column shows.
int Decimals(int column)
{
    // Flow-like columns show three decimals and all others two, so a flow of 0.25 reads "0.250"
    // and a head of 12.5 reads "12.50".
    switch (column) {
    case ProjectTreeModel::SumQn:
    case ProjectTreeModel::Flow:
    case ProjectTreeModel::Loss:
        return 3;
    default:
        return 2;
    }
}

// Rounds to the given decimals with the decimal separator from DecimalSeparator(), the same
// formatting the project window uses.
QString Fixed(double value, int decimals)
{
    return FormatFixed(value, 15, decimals, DecimalSeparator());
}

// Names the set flags in the order of kSectionFlags, joined by ", "; with no flags set the result
// is an empty string.
QString FlagTexts(SectionFlags flags)
{
    QStringList words;
    for (SectionFlag f : kSectionFlags)
        if (flags.has(f))
            words << SectionFlagText(f);
    return words.join(QStringLiteral(", "));
}

}  // namespace

// Pairs each section in tree order with its parent, so two results compare equal only when they
// hold the same sections in the same order under the same parents.
std::vector<std::pair<int, int>> ProjectTreeModel::shapeOf(const ProjectResult &result) const
{
    std::vector<std::pair<int, int>> shape;
    shape.reserve(result.tree.order.size());
    for (int i : result.tree.order)
        shape.emplace_back(i, result.tree.parent[static_cast<size_t>(i)]);
    return shape;
}

// Qt requires beginResetModel before the stored data changes, so the shape test comes first; the
// first show always resets because m_shown is still false.
bool ProjectTreeModel::show(const Project &project, const ProjectResult &result)
{
    std::vector<std::pair<int, int>> shape = shapeOf(result);
    const bool sameShape = m_shown && shape == m_shape;
    if (!sameShape)
        beginResetModel();
    m_shown = true;
    m_project = project;
    m_result = result;
    m_shape = std::move(shape);
    const size_t n = project.sections.size();
    // Position of each section among its parent's children; a section listed in no children vector
    // keeps 0, which is also the root's row as index() builds it.
    m_row.assign(n, 0);
    for (const std::vector<int> &children : result.tree.children)
        for (size_t r = 0; r < children.size(); ++r)
            m_row[static_cast<size_t>(children[r])] = static_cast<int>(r);
    // Rebuilt on every show so that a result with no critical path leaves every section unmarked.
    m_critical.assign(n, false);
    if (result.critical)
        for (int i : result.critical->path)
            m_critical[static_cast<size_t>(i)] = true;
    if (!sameShape) {
        endResetModel();
        return true;
    }
    // With the shape unchanged, each parent's children form one contiguous block of rows, so a
    // single dataChanged from first child in Name to last child in the last column covers it.
    if (!m_shape.empty()) {
        // Every row's figures, branch by branch as the view asks for them.
        for (const auto &entry : m_shape) {
            const int section = entry.first;
            const std::vector<int> &children = result.tree.children[static_cast<size_t>(section)];
            if (children.empty())
                continue;
            emit dataChanged(indexOfSection(children.front()), indexOfSection(children.back(), ColumnCount - 1));
        }
        // The root is nobody's child, so no range above reaches it and it is announced on its own.
        const QModelIndex root = indexOfSection(result.tree.root);
        emit dataChanged(root, indexOfSection(result.tree.root, ColumnCount - 1));
    }
    return false;
}

// Gives an invalid index before the first show, for a number outside the sections, and for a
// section outside the tree. parent() depends on it for every non-root row.
QModelIndex ProjectTreeModel::indexOfSection(int section, int column) const
{
    if (!m_shown || section < 0 || static_cast<size_t>(section) >= m_row.size())
        return {};
    // Only the root has no parent in the tree; any other section with parent -1 has no row.
    const bool inTree = section == m_result.tree.root || m_result.tree.parent[static_cast<size_t>(section)] >= 0;
    if (!inTree || m_result.sections[static_cast<size_t>(section)].flags.has(SectionFlag::Detached))
        return {};
    return createIndex(m_row[static_cast<size_t>(section)], column, static_cast<quintptr>(section));
}

// Reads back the section number that index() and indexOfSection() stored with createIndex.
int ProjectTreeModel::sectionOf(const QModelIndex &index)
{
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex ProjectTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (!m_shown || row < 0 || column < 0 || column >= ColumnCount)
        return {};
    // Only one top-level row exists, the root; when the result has no root (-1) there is none.
    if (!parent.isValid())
        return row == 0 && m_result.tree.root >= 0 ? createIndex(0, column, quintptr(m_result.tree.root))
                                                   : QModelIndex();
    const std::vector<int> &children = m_result.tree.children[static_cast<size_t>(sectionOf(parent))];
    if (static_cast<size_t>(row) >= children.size())
        return {};
    return createIndex(row, column, static_cast<quintptr>(children[static_cast<size_t>(row)]));
}

// The parent always comes back in column Name, the column Qt expects parent indexes to carry.
QModelIndex ProjectTreeModel::parent(const QModelIndex &child) const
{
    const int section = sectionOf(child);
    if (section < 0 || section == m_result.tree.root)
        return {};
    return indexOfSection(m_result.tree.parent[static_cast<size_t>(section)]);
}

int ProjectTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!m_shown)
        return 0;
    if (!parent.isValid())
        return m_result.tree.root >= 0 ? 1 : 0;
    // Only cells in the first column have children, so the other columns never show an expand
    // arrow.
    if (parent.column() != 0)
        return 0;
    return static_cast<int>(m_result.tree.children[static_cast<size_t>(sectionOf(parent))].size());
}

int ProjectTreeModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

// The name and the four flow and head figures are always filled; the pipe's columns stay blank
// until the section has been sized.
QString ProjectTreeModel::cellText(int section, int column) const
{
    const Section &s = m_project.sections[static_cast<size_t>(section)];
    const SectionResult &r = m_result.sections[static_cast<size_t>(section)];
    switch (column) {
    case Name:
        return s.name;
    case SumQn:
        return Fixed(r.sumQn, Decimals(column));
    case Flow:
        return Fixed(r.flow, Decimals(column));
    case Head:
        return Fixed(r.head, Decimals(column));
    case Loss:
        return Fixed(r.dh, Decimals(column));
    default:
        break;
    }
    // The pipe's figures only for a sized section.
    if (!r.sized())
        return {};
    switch (column) {
    case Pipe:
        // Shows the pipe as outer/inner diameter, for example dz 20 and dw 16 give "20/16".
        return FormatGeneral(r.dz, DecimalSeparator()) + u'/' + FormatGeneral(r.dw, DecimalSeparator());
    case Velocity:
        return Fixed(r.velocity, Decimals(column));
    case UnitLoss:
        return Fixed(r.unitLoss, Decimals(column));
    default:
        return {};
    }
}

// Each role is answered from the section's result flags and its critical-path mark; indexes from
// another model or an unshown model give an empty QVariant.
QVariant ProjectTreeModel::data(const QModelIndex &index, int role) const
{
    const int section = sectionOf(index);
    if (section < 0 || !m_shown)
        return {};
    const SectionResult &r = m_result.sections[static_cast<size_t>(section)];
    // A section is marked when any one of its flags is in kMarked.
    const bool marked = (r.flags.bits & kMarked) != 0;
    const bool critical = m_critical[static_cast<size_t>(section)];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(section, index.column());
    case Qt::TextAlignmentRole:
        // Figures are right-aligned so decimals line up, while names keep the view's default
        // alignment.
        return index.column() == Name ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return marked ? QVariant(QBrush(kMarkedText)) : QVariant();
    case Qt::FontRole:
        if (critical) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ToolTipRole:
    // A screen reader gets the same text as the tooltip: the flag names, then the critical-path
    // note, one per line.
    case Qt::AccessibleDescriptionRole: {
        QStringList tips;
        if (!r.flags.empty())
            tips << t::kFlagsTip.arg(FlagTexts(r.flags));
        if (critical)
            tips << t::kCriticalTip;
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(u'\n'));
    }
    default:
        return {};
    }
}

QVariant ProjectTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    // kColumns is indexed in the order of the Column enumeration.
    return QString::fromUtf16(t::kColumns[section]);
}

}  // namespace korvena
