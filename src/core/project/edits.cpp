/*
 * Edits on a project whose sections sit in one flat list, each naming its parent's id, so that
 * parent links form the tree and list order gives sibling order. Values are judged by writing the
 * project out as a file and reading it back. The edits check first and change the project only
 * once the checks pass, so a refusal leaves it as it was. ChangeBetween reduces two project states
 * to their settings and the one differing run of sections; ApplyChange and RevertChange splice
 * that run back in.
 */
#include "core/project/edits.h"

#include "core/project/outlets.h"
#include "core/project/projectfile.h"
#include "core/text/excerpt.h"
#include "core/texts.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace korvena::project {

namespace t = texts::projectedit;

namespace {

/// Whether the values of `project` are what a project file may hold: the
/// file's reader is the one judge of that. The reason as the reader words it.
Status CheckValues(const Project &project)
{
    // Round trip: the project is serialised and parsed again, and the reader's refusal is the
    // reason returned.
    const Result<Project> read = ParseProject(ProjectFileBytes(project));
    if (!read)
        return Fail(read.error());
    return {};
}

/// The project's settings with one root section, to check either alone.
Project SettingsWith(const Project &settings, Section root)
{
    // Checking one section with the settings, rather than the whole project, keeps the cost of a
    // field edit independent of the project's size.
    Project p = settings;
    p.sections.clear();
    // Cleared so that the lone section does not name a parent missing from p.
    root.parent.reset();
    p.sections.push_back(std::move(root));
    return p;
}

/// The first section with an outlet of a type `project` does not have.
Status CheckOutletUses(const Project &project)
{
    // The known names come from EffectiveOutletTypes of the project; the first outlet naming any
    // other type fails, its section named by id when the name is empty.
    QSet<QString> known;
    for (const OutletType &type : EffectiveOutletTypes(project))
        known.insert(type.name);
    for (const Section &s : project.sections)
        for (const OutletCount &outlet : s.outlets)
            if (!known.contains(outlet.type))
                return Fail(t::kOutletTypeInUse.arg(Excerpt(outlet.type), Excerpt(s.name.isEmpty() ? s.id : s.name)));
    return {};
}

/// JSON has no text for an infinity or a NaN: such a value is refused
/// before the file's reader is asked. `place` names where it is.
Status Finite(std::initializer_list<double> values, const QString &place)
{
    // The first non-finite value fails; an empty place gives the bare reason, any other wraps it
    // with the place.
    for (double v : values) {
        if (!std::isfinite(v)) {
            const QString reason = texts::project::kNotFinite.arg(QString::number(v));
            return Fail(place.isEmpty() ? reason : texts::project::kWhereReason.arg(place, reason));
        }
    }
    return {};
}

Status NoSection(const QString &id)
{
    return Fail(t::kNoSuchSection.arg(Excerpt(id)));
}

}  // namespace

int FindSection(const Project &project, const QString &id)
{
    const auto &s = project.sections;
    // Linear search; with repeated ids the first one wins.
    const auto it = std::find_if(s.begin(), s.end(), [&](const Section &x) { return x.id == id; });
    return it == s.end() ? -1 : static_cast<int>(it - s.begin());
}

QString NewSectionId(const Project &project)
{
    qulonglong largest = 0;
    for (const Section &s : project.sections) {
        bool ok = false;
        const qulonglong n = s.id.toULongLong(&ok);
        // Only ids in canonical decimal count: "007" parses to 7 but is not QString::number(7), so
        // ids "1", "2", "007" give largest 2 and a first try of "3".
        if (ok && n > largest && s.id == QString::number(n))
            largest = n;
    }
    // A numeric id beyond every other is free; the loop only guards against
    // the largest number there is.
    for (qulonglong n = largest + 1;; ++n) {
        QString id = QString::number(n);
        if (FindSection(project, id) < 0)
            return id;
    }
}

Result<QString> AddSectionBelow(Project &project, const QString &parentId, Section section)
{
    if (FindSection(project, parentId) < 0)
        return NoSection(parentId).failure();
    // Any id or parent the caller set on `section` is overwritten.
    section.id = NewSectionId(project);
    section.parent = parentId;
    // The end of the list puts it after every existing child of the parent.
    project.sections.push_back(section);
    return section.id;
}

Result<QString> AddSectionBeside(Project &project, const QString &siblingId, Section section)
{
    const int at = FindSection(project, siblingId);
    if (at < 0)
        return NoSection(siblingId).failure();
    const Section &sibling = project.sections[static_cast<size_t>(at)];
    if (!sibling.parent)
        return Fail(t::kNothingBesideRoot);
    section.id = NewSectionId(project);
    // The sibling's parent is read before the insert, which may invalidate the reference.
    section.parent = sibling.parent;
    project.sections.insert(project.sections.begin() + at + 1, section);
    return section.id;
}

std::vector<int> Subtree(const Project &project, const QString &id)
{
    std::vector<int> found;
    const int top = FindSection(project, id);
    if (top < 0)
        return found;
    found.push_back(top);
    // A section is appended only once, so a parent cycle cannot loop forever.
    std::vector<bool> taken(project.sections.size(), false);
    taken[static_cast<size_t>(top)] = true;
    // Breadth first over the parents' ids; a cycle cannot take a section twice.
    for (size_t next = 0; next < found.size(); ++next) {
        const QString &parent = project.sections[static_cast<size_t>(found[next])].id;
        for (size_t i = 0; i < project.sections.size(); ++i) {
            if (!taken[i] && project.sections[i].parent == parent) {
                taken[i] = true;
                found.push_back(static_cast<int>(i));
            }
        }
    }
    return found;
}

Status DeleteSection(Project &project, const QString &id)
{
    const int at = FindSection(project, id);
    if (at < 0)
        return NoSection(id);
    if (!project.sections[static_cast<size_t>(at)].parent)
        return Fail(t::kRootStays);
    std::vector<bool> gone(project.sections.size(), false);
    for (int i : Subtree(project, id))
        gone[static_cast<size_t>(i)] = true;
    std::vector<Section> kept;
    kept.reserve(project.sections.size());
    // Survivors keep their relative order, so sibling order is unchanged.
    for (size_t i = 0; i < project.sections.size(); ++i)
        if (!gone[i])
            kept.push_back(std::move(project.sections[i]));
    project.sections = std::move(kept);
    return {};
}

Status MoveSection(Project &project, const QString &id, const QString &newParentId)
{
    const int at = FindSection(project, id);
    if (at < 0)
        return NoSection(id);
    if (FindSection(project, newParentId) < 0)
        return NoSection(newParentId);
    if (!project.sections[static_cast<size_t>(at)].parent)
        return Fail(t::kRootStays);
    // Subtree includes the section itself, so making a section its own parent is refused too.
    for (int i : Subtree(project, id))
        if (project.sections[static_cast<size_t>(i)].id == newParentId)
            return Fail(t::kIntoOwnSubtree.arg(Excerpt(project.sections[static_cast<size_t>(at)].name),
                                               Excerpt(project.sections[static_cast<size_t>(i)].name)));
    // Last among its new siblings: the end of the list.
    Section moved = std::move(project.sections[static_cast<size_t>(at)]);
    // The index is still valid here because nothing has been removed yet.
    project.sections.erase(project.sections.begin() + at);
    moved.parent = newParentId;
    project.sections.push_back(std::move(moved));
    return {};
}

Status SetSectionFields(Project &project, const QString &id, const Section &fields)
{
    const int at = FindSection(project, id);
    if (at < 0)
        return NoSection(id);
    Section &section = project.sections[static_cast<size_t>(at)];
    Section changed = fields;
    // Identity and place in the tree always stay those of the stored section.
    changed.id = section.id;
    changed.parent = section.parent;
    // An absent optional value is checked as 0.
    if (Status finite = Finite({changed.length, changed.rise, changed.local.value, changed.extraFlow,
                                changed.fixedFlow.value_or(0), changed.diameter.value_or(0)},
                               texts::project::kAtSection.arg(Excerpt(id)));
        !finite)
        return finite;
    // Only the changed section is checked, against the project's current settings.
    if (Status valid = CheckValues(SettingsWith(project, changed)); !valid)
        return valid;
    section = std::move(changed);
    return {};
}

Status SetProjectSettings(Project &project, const Project &settings)
{
    Section root;
    // The settings are checked with a single empty root, so the sections' contents play no part in
    // this check.
    root.id = QStringLiteral("1");
    if (Status finite = Finite(
            {settings.temperature, settings.velocityMax, settings.supplyPressure.value_or(0), settings.meterLoss}, {});
        !finite)
        return finite;
    if (Status valid = CheckValues(SettingsWith(settings, root)); !valid)
        return valid;
    Project candidate = settings;
    // The sections move into the candidate to avoid copying them; on refusal they are moved back,
    // and the project's settings were never touched.
    candidate.sections = std::move(project.sections);
    if (Status uses = CheckOutletUses(candidate); !uses) {
        project.sections = std::move(candidate.sections);
        return uses;
    }
    project = std::move(candidate);
    return {};
}

Status RenameOutletType(Project &project, const QString &from, const QString &to)
{
    const auto named = [&](const QString &name) {
        return std::ranges::find(project.outletTypes, name, &OutletType::name);
    };
    // Only the project's own types count; `named` searches project.outletTypes alone.
    const auto own = named(from);
    if (own == project.outletTypes.end())
        return Fail(t::kNoSuchOwnOutletType.arg(Excerpt(from)));
    // Renaming to the same name succeeds once `from` is known to exist, and changes nothing.
    if (to == from)
        return {};
    if (named(to) != project.outletTypes.end())
        return Fail(t::kOwnOutletTypeTaken.arg(Excerpt(to)));
    Project settings = project;
    std::vector<Section>().swap(settings.sections);
    // The index comes from project's list, which the copy matches element for element.
    settings.outletTypes[static_cast<std::size_t>(own - project.outletTypes.begin())].name = to;
    Section root;
    root.id = QStringLiteral("1");
    if (Status valid = CheckValues(SettingsWith(settings, root)); !valid)
        return valid;
    // From here on nothing can fail, so the rename is committed.
    project.outletTypes = std::move(settings.outletTypes);
    for (Section &s : project.sections) {
        const auto renamed = std::ranges::find(s.outlets, from, &OutletCount::type);
        if (renamed == s.outlets.end())
            continue;
        // A section that already lists `to` absorbs the count: `to`×2 plus `from`×3 become one
        // `to`×5 line.
        if (const auto there = std::ranges::find(s.outlets, to, &OutletCount::type); there != s.outlets.end()) {
            there->count += renamed->count;
            s.outlets.erase(renamed);
        } else {
            renamed->type = to;
        }
    }
    return {};
}

namespace {

Project SettingsOf(const Project &project)
{
    // The copy keeps every setting and is used for both sides of a ProjectChange.
    Project settings = project;
    // Emptied with its storage: an undo step keeps no room for sections.
    std::vector<Section>().swap(settings.sections);
    return settings;
}

/// Puts `run` in the place of the `replaced` sections from `at`, and the
/// settings of `settings`.
void Replace(Project &project, const Project &settings, std::size_t at, std::size_t replaced,
             const std::vector<Section> &run)
{
    std::vector<Section> sections = std::move(project.sections);
    const auto from = sections.begin() + static_cast<std::ptrdiff_t>(at);
    sections.erase(from, from + static_cast<std::ptrdiff_t>(replaced));
    sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
    // Settings are copied whole, then the spliced sections are put back, since `settings` holds
    // none.
    project = settings;
    project.sections = std::move(sections);
}

}  // namespace

ProjectChange ChangeBetween(const Project &before, const Project &after)
{
    const std::vector<Section> &b = before.sections;
    const std::vector<Section> &a = after.sections;
    const std::size_t shorter = std::min(b.size(), a.size());
    std::size_t head = 0;
    // The common prefix is counted first; for before [A,B,C] and after [A,X,C], head is 1.
    while (head < shorter && b[head] == a[head])
        ++head;
    std::size_t tail = 0;
    // The suffix is limited to what the prefix left, so the two never overlap: before [A,A] and
    // after [A] give head 1, tail 0, removed [A], added nothing.
    while (tail < shorter - head && b[b.size() - 1 - tail] == a[a.size() - 1 - tail])
        ++tail;
    ProjectChange change;
    change.settingsBefore = SettingsOf(before);
    change.settingsAfter = SettingsOf(after);
    change.at = head;
    // Identical section lists give empty runs, and the change then carries only the settings.
    change.removed.assign(b.begin() + static_cast<std::ptrdiff_t>(head), b.end() - static_cast<std::ptrdiff_t>(tail));
    change.added.assign(a.begin() + static_cast<std::ptrdiff_t>(head), a.end() - static_cast<std::ptrdiff_t>(tail));
    return change;
}

void ApplyChange(Project &project, const ProjectChange &change)
{
    // The project must be in the state before the change; the removed run is cut out at `at` and
    // the added one inserted.
    Replace(project, change.settingsAfter, change.at, change.removed.size(), change.added);
}

void RevertChange(Project &project, const ProjectChange &change)
{
    // The mirror of ApplyChange, and it needs the project in the state after the change.
    Replace(project, change.settingsBefore, change.at, change.added.size(), change.removed);
}

}  // namespace korvena::project
