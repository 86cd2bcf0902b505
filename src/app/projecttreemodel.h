// The installation project's sections as a tree for a QTreeView: each
// section's name and its calculated figures, sections with remarks marked
// and the critical path in bold.
#pragma once

#include "core/project/project.h"
#include "core/project/projectcalc.h"

#include <QAbstractItemModel>
#include <vector>

namespace korvena {

class ProjectTreeModel final : public QAbstractItemModel {
public:
    enum Column { Name, SumQn, Flow, Pipe, Velocity, UnitLoss, Loss, Head, ColumnCount };

    using QAbstractItemModel::QAbstractItemModel;

    /// Shows `project` with its `result` (copied). The rows are rebuilt when
    /// the tree's shape changed, and then true; otherwise only their figures
    /// change, and views keep their selection and expanded branches.
    bool show(const project::Project &project, const project::ProjectResult &result);

    /// The row of section `section` (index into Project::sections) in
    /// `column`; invalid for a section not in the tree.
    QModelIndex indexOfSection(int section, int column = Name) const;
    /// The section a row shows; -1 for an invalid index.
    static int sectionOf(const QModelIndex &index);

    /// The text of a cell, as the view shows it.
    QString cellText(int section, int column) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    /// The shape of a tree: each section's parent, in tree order.
    std::vector<std::pair<int, int>> shapeOf(const project::ProjectResult &result) const;

    project::Project m_project;
    project::ProjectResult m_result;
    bool m_shown = false;
    /// Each section's row among its siblings.
    std::vector<int> m_row;
    /// Whether each section lies on the critical path.
    std::vector<bool> m_critical;
    std::vector<std::pair<int, int>> m_shape;
};

}  // namespace korvena
