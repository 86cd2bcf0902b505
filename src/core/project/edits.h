// The edits the project window makes to a project: adding, deleting and
// moving sections and changing their fields or the project's settings.
// Each edit either succeeds whole or leaves the project as it was and says
// why, so that the window can keep one project state per undo step.
#pragma once

#include "core/project/project.h"
#include "core/result.h"

#include <QString>

namespace korvena::project {

/// An identifier no section of `project` has: the smallest whole number
/// above every numeric identifier, as text.
QString NewSectionId(const Project &project);

/// The index of the section `id` in Project::sections; -1 when none has it.
int FindSection(const Project &project, const QString &id);

/// Adds `section` at the downstream end of the section `parentId`, after its
/// other children; its id is a new one and its parent `parentId`. The new id,
/// or why not (no such section).
Result<QString> AddSectionBelow(Project &project, const QString &parentId, Section section);

/// Adds `section` beside the section `siblingId` (the same parent), right
/// after it. Refused for the root, which has no parent to share.
Result<QString> AddSectionBeside(Project &project, const QString &siblingId, Section section);

/// Deletes the section `id` and every section below it. Refused for the
/// root, which the project cannot do without.
Status DeleteSection(Project &project, const QString &id);

/// Every section in the subtree of `id` (itself first), by index.
std::vector<int> Subtree(const Project &project, const QString &id);

/// Moves the section `id` (with its subtree) to the downstream end of
/// `newParentId`, after the other children there. Refused for the root, for
/// an unknown section and for a parent inside the section's own subtree.
Status MoveSection(Project &project, const QString &id, const QString &newParentId);

/// Replaces the fields of section `id` by those of `fields`, keeping its id
/// and parent. Refused when a number is out of its range (as the project
/// file would refuse it) or an outlet count is repeated for one type.
Status SetSectionFields(Project &project, const QString &id, const Section &fields);

/// Replaces the project's settings (everything but the sections) by those
/// of `settings`. Refused when a value is out of its range, and when a
/// section would be left with an outlet of a type the project no longer
/// has (its own type removed).
Status SetProjectSettings(Project &project, const Project &settings);

/// Renames the project's own outlet type `from` to `to`, and every outlet of
/// that type in the sections with it (a section that then has the type
/// twice gets one line with both counts). Refused when the project has no
/// own type `from`, when another own type is called `to`, and for a name a
/// project file may not hold.
Status RenameOutletType(Project &project, const QString &from, const QString &to);

/// What an edit changed, kept by an undo step instead of two copies of the
/// whole project: the settings before and after (without sections) and the
/// one run of sections the edit replaced by another. An edit of one
/// section's fields keeps one section each way, whatever the project's size.
struct ProjectChange {
    Project settingsBefore;  ///< its sections empty
    Project settingsAfter;   ///< its sections empty
    /// Where the runs start in Project::sections.
    std::size_t at = 0;
    std::vector<Section> removed;  ///< before[at, at + removed.size())
    std::vector<Section> added;    ///< after[at, at + added.size())
};

/// The change that makes `after` of `before`: the sections they share at
/// both ends are left out.
ProjectChange ChangeBetween(const Project &before, const Project &after);
/// Makes the project as it was before the change `project` as it was after
/// it, and back.
void ApplyChange(Project &project, const ProjectChange &change);
void RevertChange(Project &project, const ProjectChange &change);

}  // namespace korvena::project
