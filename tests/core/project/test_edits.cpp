// The edits of a project's tree and fields: each either succeeds whole or
// leaves the project exactly as it was.
#include "core/project/edits.h"
#include "core/project/projectcalc.h"
#include "core/project/projectfile.h"
#include "core/texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace korvena::project {
namespace {

/// A small tree:
///   1 Przyłącze
///   ├─ 2 Pion A
///   │  ├─ 4 Piętro 1
///   │  │  └─ 6 Mieszkanie
///   │  └─ 5 Piętro 2
///   └─ 3 Pion B
Project Tree()
{
    // Sections are pushed in id order, so index i holds id i+1: the tests below reach section "4"
    // as p.sections[3] and "6" as p.sections[5].
    Project p;
    // Every section gets the same series and length 1, so only the ids, parents and names tell
    // them apart; a null parent leaves the parent empty, which makes that section the root.
    const auto add = [&p](const char *id, const char *parent, const char *name) {
        Section s;
        s.id = QString::fromUtf8(id);
        if (parent)
            s.parent = QString::fromUtf8(parent);
        s.name = QString::fromUtf8(name);
        s.series = QStringLiteral("PE 100 SDR 11");
        s.length = 1;
        p.sections.push_back(s);
    };
    add("1", nullptr, "Przyłącze");
    add("2", "1", "Pion A");
    add("3", "1", "Pion B");
    add("4", "2", "Piętro 1");
    add("5", "2", "Piętro 2");
    add("6", "4", "Mieszkanie");
    return p;
}

/// The ids in tree order with their depth, as "1 .2 ..4": what the window's
/// tree shows.
std::string Shape(const Project &p)
{
    const ProjectTree tree = BuildProjectTree(p);
    std::string out;
    // tree.order holds section indices in tree order. Depth counts the steps up tree.parent until
    // it goes negative, so the root has depth 0 and "6" (below 4, below 2, below 1) is written
    // "...6".
    for (int i : tree.order) {
        int depth = 0;
        for (int up = tree.parent[static_cast<size_t>(i)]; up >= 0; up = tree.parent[static_cast<size_t>(up)])
            ++depth;
        if (!out.empty())
            out += ' ';
        out += std::string(static_cast<size_t>(depth), '.') + p.sections[static_cast<size_t>(i)].id.toStdString();
    }
    return out;
}

/// The change from `before` to `after` takes one to the other and back, and
/// keeps at most `most` sections each way.
void ExpectChangeBetween(const Project &before, const Project &after, std::size_t most)
{
    const ProjectChange change = ChangeBetween(before, after);
    // Between two trees, the settings snapshots hold no sections: sections travel only in the
    // removed and added lists.
    EXPECT_TRUE(change.settingsBefore.sections.empty());
    EXPECT_TRUE(change.settingsAfter.sections.empty());
    // The bound shows how much an undo step keeps: the whole tree at most for a tree edit, one
    // section for a field edit, none for a settings edit.
    EXPECT_LE(change.removed.size(), most);
    EXPECT_LE(change.added.size(), most);
    // The change is applied to a copy of `before` and must give `after` exactly; reverting it must
    // then give `before` back, so the change alone carries undo and redo.
    Project p = before;
    ApplyChange(p, change);
    EXPECT_EQ(p, after);
    RevertChange(p, change);
    EXPECT_EQ(p, before);
}

struct TreeEdit {
    const char *name;
    std::function<Status(Project &)> edit;
    /// The tree's shape after the edit; nullptr: refused, the project unchanged.
    const char *shape;
    // When set, the exact refusal expected; when null, any non-empty message will do.
    const QString *refusal = nullptr;
};

// The adding edits return the new section's id. Only success or the failure matters to the table,
// so the id is dropped and the failure kept.
Status Ok(const Result<QString> &r)
{
    return r ? Status() : Status(r.failure());
}

// Only the name is set; the id and the parent are the edit's to give.
Section Named(const char *name)
{
    Section s;
    s.name = QString::fromUtf8(name);
    return s;
}

// A new section takes id "7", one past the largest numeric id 6. Below a section with children, it
// comes after the last of them in tree order; beside a section, right after it under the same
// parent. Moving a section takes its whole subtree along. Refused are unknown ids, anything beside
// the root, deleting or moving the root, and moving a section under itself or into its own
// subtree.
const TreeEdit kTreeEdits[] = {
    {"BelowALeafMakesItsChild", [](Project &p) { return Ok(AddSectionBelow(p, "6", Named("N"))); },
     "1 .2 ..4 ...6 ....7 ..5 .3"},
    {"BelowAParentComesLast", [](Project &p) { return Ok(AddSectionBelow(p, "2", Named("N"))); },
     "1 .2 ..4 ...6 ..5 ..7 .3"},
    {"BelowTheRoot", [](Project &p) { return Ok(AddSectionBelow(p, "1", Named("N"))); }, "1 .2 ..4 ...6 ..5 .3 .7"},
    {"BelowNoSuchSection", [](Project &p) { return Ok(AddSectionBelow(p, "9", Named("N"))); }, nullptr},
    {"BesideComesRightAfter", [](Project &p) { return Ok(AddSectionBeside(p, "4", Named("N"))); },
     "1 .2 ..4 ...6 ..7 ..5 .3"},
    {"BesideTheLastSibling", [](Project &p) { return Ok(AddSectionBeside(p, "3", Named("N"))); },
     "1 .2 ..4 ...6 ..5 .3 .7"},
    {"BesideTheRootIsRefused", [](Project &p) { return Ok(AddSectionBeside(p, "1", Named("N"))); }, nullptr,
     &texts::projectedit::kNothingBesideRoot},
    {"DeleteALeaf", [](Project &p) { return DeleteSection(p, "5"); }, "1 .2 ..4 ...6 .3"},
    {"DeleteTakesTheSubtree", [](Project &p) { return DeleteSection(p, "2"); }, "1 .3"},
    {"DeleteTheRootIsRefused", [](Project &p) { return DeleteSection(p, "1"); }, nullptr,
     &texts::projectedit::kRootStays},
    {"DeleteNoSuchSection", [](Project &p) { return DeleteSection(p, "x"); }, nullptr},
    {"MoveWithItsSubtree", [](Project &p) { return MoveSection(p, "4", "3"); }, "1 .2 ..5 .3 ..4 ...6"},
    {"MoveUpToTheRoot", [](Project &p) { return MoveSection(p, "6", "1"); }, "1 .2 ..4 ..5 .3 .6"},
    {"MoveUnderASibling", [](Project &p) { return MoveSection(p, "3", "2"); }, "1 .2 ..4 ...6 ..5 ..3"},
    {"MoveUnderItselfIsRefused", [](Project &p) { return MoveSection(p, "2", "2"); }, nullptr},
    {"MoveIntoItsSubtreeIsRefused", [](Project &p) { return MoveSection(p, "2", "6"); }, nullptr},
    {"MoveTheRootIsRefused", [](Project &p) { return MoveSection(p, "1", "3"); }, nullptr,
     &texts::projectedit::kRootStays},
    {"MoveUnderNoSuchSection", [](Project &p) { return MoveSection(p, "3", "9"); }, nullptr},
};

class TreeEdits : public ::testing::TestWithParam<TreeEdit> {};

TEST_P(TreeEdits, GiveTheTreeOrLeaveItAsItWas)
{
    const TreeEdit &c = GetParam();
    Project p = Tree();
    const Status done = c.edit(p);
    // A refusal must report false with a non-empty message, and the project must still equal a
    // fresh Tree(), so no edit changes anything on its way to a refusal.
    if (!c.shape) {
        ASSERT_FALSE(done);
        EXPECT_FALSE(done.error().isEmpty());
        if (c.refusal) {
            EXPECT_EQ(done.error(), *c.refusal);
        }
        EXPECT_EQ(p, Tree());
        return;
    }
    ASSERT_TRUE(done) << done.error().toStdString();
    EXPECT_EQ(Shape(p), c.shape);
    // Every section reachable, nothing flagged detached.
    EXPECT_EQ(BuildProjectTree(p).order.size(), p.sections.size());
    // Undone and redone from what the edit changed.
    ExpectChangeBetween(Tree(), p, Tree().sections.size());
    // The reverse direction too: the change from the edited project back to the original must also
    // apply and revert exactly.
    ExpectChangeBetween(p, Tree(), Tree().sections.size());
}

// The case name becomes the test's name, so each name in the table must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(Table, TreeEdits, ::testing::ValuesIn(kTreeEdits),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SectionIds, NewOnesAreNeverTaken)
{
    Project p = Tree();
    p.sections[2].id = QStringLiteral("12");  // "3" renamed: 12 is now the largest number
    // The section at index 5 moves under the renamed "12", and on the next line it takes the
    // non-numeric id "a". That leaves 2, 4, 5 and 12 as numeric ids, so the next id is 13.
    p.sections[5].parent = QStringLiteral("12");
    p.sections.back().id = QStringLiteral("a");  // not a number: passed over
    EXPECT_EQ(NewSectionId(p), QStringLiteral("13"));
    p.sections[1].id = QStringLiteral("013");  // not a number as written: 13 stays free
    EXPECT_EQ(NewSectionId(p), QStringLiteral("13"));
    // The id AddSectionBelow hands out must be the one NewSectionId offered, and the offer after
    // it moves on to 14.
    const auto added = AddSectionBelow(p, QStringLiteral("1"), Named("N"));
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, QStringLiteral("13"));
    EXPECT_EQ(NewSectionId(p), QStringLiteral("14"));
    // With no sections at all, ids start at "1".
    EXPECT_EQ(NewSectionId(Project{}), QStringLiteral("1"));
}

// One field edit of section "4". When `accepted` is false, SetSectionFields must refuse and leave
// the whole project unchanged.
struct FieldEdit {
    const char *name;
    std::function<void(Section &)> change;
    bool accepted;
};

// NaN and infinity check that the numeric fields must be finite, not just non-negative.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A negative rise is accepted while a negative length, percent, flow or outlet count is refused.
// An outlet name that is neither built in nor an own type is refused.
const FieldEdit kFieldEdits[] = {
    {"Name", [](Section &s) { s.name = QStringLiteral("Pion „C”"); }, true},
    {"Length", [](Section &s) { s.length = 12.5; }, true},
    {"NegativeLength", [](Section &s) { s.length = -1; }, false},
    {"InfiniteLength", [](Section &s) { s.length = kInf; }, false},
    {"NegativeRise", [](Section &s) { s.rise = -3; }, true},
    {"NaNRise", [](Section &s) { s.rise = kNaN; }, false},
    {"Zeta",
     [](Section &s) {
         s.local = {LocalLossKind::Zeta, 3.5};
     },
     true},
    {"Percent",
     [](Section &s) {
         s.local = {LocalLossKind::Percent, 20};
     },
     true},
    {"NegativePercent",
     [](Section &s) {
         s.local = {LocalLossKind::Percent, -20};
     },
     false},
    {"Diameter", [](Section &s) { s.diameter = 40; }, true},
    {"Automatic", [](Section &s) { s.diameter.reset(); }, true},
    {"ExtraFlow", [](Section &s) { s.extraFlow = 0.2; }, true},
    {"NegativeExtraFlow", [](Section &s) { s.extraFlow = -0.2; }, false},
    {"FixedFlow", [](Section &s) { s.fixedFlow = 1.5; }, true},
    {"NegativeFixedFlow", [](Section &s) { s.fixedFlow = -1.5; }, false},
    {"Outlets",
     [](Section &s) {
         s.outlets = {{QStringLiteral("Bateria umywalkowa DN15"), 2}};
     },
     true},
    {"UnknownOutlet",
     [](Section &s) {
         s.outlets = {{QStringLiteral("Fontanna"), 1}};
     },
     false},
    {"NegativeCount",
     [](Section &s) {
         s.outlets = {{QStringLiteral("Bateria umywalkowa DN15"), -1}};
     },
     false},
    // The id and the parent are the tree's, not a field's.
    {"IdAndParentKept", [](Section &s) { s.id = QStringLiteral("77"), s.parent = QStringLiteral("3"); }, true},
};

class FieldEdits : public ::testing::TestWithParam<FieldEdit> {};

TEST_P(FieldEdits, ChangeOneSectionOrNothing)
{
    const FieldEdit &c = GetParam();
    Project p = Tree();
    // The section at index 3 is section "4". A copy is edited and then handed over whole as the
    // new fields.
    Section fields = p.sections[3];
    c.change(fields);
    const Status done = SetSectionFields(p, QStringLiteral("4"), fields);
    if (!c.accepted) {
        EXPECT_FALSE(done);
        // The refusal must name the section by its id, in the quotation marks the texts use.
        EXPECT_TRUE(done.error().contains(QStringLiteral("„4”"))) << done.error().toStdString();
        EXPECT_EQ(p, Tree());
        return;
    }
    ASSERT_TRUE(done) << done.error().toStdString();
    Project expected = Tree();
    // The expected section takes the edited fields but keeps the original id and parent:
    // SetSectionFields leaves both as the tree has them, as the IdAndParentKept case checks.
    fields.id = QStringLiteral("4");
    fields.parent = QStringLiteral("2");
    expected.sections[3] = fields;
    EXPECT_EQ(p, expected);
    // An undo step keeps the one section, not the project.
    ExpectChangeBetween(Tree(), p, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, FieldEdits, ::testing::ValuesIn(kFieldEdits),
                         [](const auto &info) { return std::string(info.param.name); });

// One settings edit. When `accepted` is false, SetProjectSettings must refuse and leave the
// project unchanged.
struct SettingsEdit {
    const char *name;
    std::function<void(Project &)> change;
    bool accepted;
};

// A temperature of 55 passes, while 91 and 0.5 are refused. The velocity limit must be finite and
// above zero. The supply pressure may be absent but not negative, and the meter loss may not be
// negative.
const SettingsEdit kSettingsEdits[] = {
    {"NameAuthorNotes",
     [](Project &p) { p.name = QStringLiteral("Dom"), p.author = QStringLiteral("A. B."), p.notes = "x\ny"; }, true},
    {"Office", [](Project &p) { p.building = QStringLiteral("office"); }, true},
    {"UnknownBuilding", [](Project &p) { p.building = QStringLiteral("hangar"); }, false},
    {"HotWater", [](Project &p) { p.water = Water::Hot, p.temperature = 55; }, true},
    {"TemperatureTooHigh", [](Project &p) { p.temperature = 91; }, false},
    {"TemperatureTooLow", [](Project &p) { p.temperature = 0.5; }, false},
    {"VelocityLimit", [](Project &p) { p.velocityMax = 2; }, true},
    {"InfiniteVelocityLimit", [](Project &p) { p.velocityMax = kInf; }, false},
    {"ZeroVelocityLimit", [](Project &p) { p.velocityMax = 0; }, false},
    {"SupplyPressure", [](Project &p) { p.supplyPressure = 0.35; }, true},
    {"NoSupplyPressure", [](Project &p) { p.supplyPressure.reset(); }, true},
    {"NegativeSupplyPressure", [](Project &p) { p.supplyPressure = -0.1; }, false},
    {"MeterLoss", [](Project &p) { p.meterLoss = 2.5; }, true},
    {"NegativeMeterLoss", [](Project &p) { p.meterLoss = -2.5; }, false},
};

class SettingsEdits : public ::testing::TestWithParam<SettingsEdit> {};

TEST_P(SettingsEdits, ChangeTheSettingsNeverTheSections)
{
    const SettingsEdit &c = GetParam();
    Project p = Tree();
    Project settings = p;
    c.change(settings);
    settings.sections.clear();  // only the settings are taken
    const Status done = SetProjectSettings(p, settings);
    if (!c.accepted) {
        EXPECT_FALSE(done);
        EXPECT_EQ(p, Tree());
        return;
    }
    ASSERT_TRUE(done) << done.error().toStdString();
    // The expected project is the edited settings plus the original sections: the settings edit
    // never reaches the sections.
    settings.sections = Tree().sections;
    EXPECT_EQ(p, settings);
    // An undo step keeps the settings and no section.
    ExpectChangeBetween(Tree(), p, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsEdits, ::testing::ValuesIn(kSettingsEdits),
                         [](const auto &info) { return std::string(info.param.name); });

/// The tree with two own outlet types: "Zdrój" used in section 4 (with a
/// basin mixer) and in 6, and an own "Bateria umywalkowa DN15" replacing
/// the built-in one, used in 5.
Project TreeWithOwnTypes()
{
    namespace t = texts::project;
    // Each own type is a name and three flow or pressure figures. The second one bears a built-in
    // name, so it replaces the built-in type of that name.
    Project p = Tree();
    p.outletTypes = {{QStringLiteral("Zdrój"), 0.2, 0, 0.1}, {t::kOutletBasinMixerDN15, 0.1, 0.1, 0.15}};
    p.sections[3].outlets = {{QStringLiteral("Zdrój"), 2}, {t::kOutletBasinMixerDN15, 1}};
    p.sections[4].outlets = {{t::kOutletBasinMixerDN15, 3}};
    p.sections[5].outlets = {{QStringLiteral("Zdrój"), 1}};
    return p;
}

// One edit of the own outlet types, checked against TreeWithOwnTypes().
struct OutletTypeEdit {
    const char *name;
    std::function<Status(Project &)> edit;
    /// What the edit makes of TreeWithOwnTypes(); nullptr: refused, the
    /// project unchanged.
    std::function<void(Project &)> expected;
    /// A part of the refusal.
    const char *refusal = "";
};

/// SetProjectSettings without the own type `name`.
Status WithoutType(Project &p, const QString &name)
{
    // The copy keeps everything but the one type, and SetProjectSettings applies it. Removing a
    // type still used by a section must be refused.
    Project settings = p;
    std::erase_if(settings.outletTypes, [&](const OutletType &type) { return type.name == name; });
    return SetProjectSettings(p, settings);
}

// Removing the own replacement of a built-in type is allowed, because its uses fall back to the
// built-in type. A rename also renames every use. Renaming is refused onto a name that already has
// an own type, to an empty name, and for a name with no own type. Renaming to the same name
// changes nothing.
const OutletTypeEdit kOutletTypeEdits[] = {
    {"AddAType",
     [](Project &p) {
         Project settings = p;
         settings.outletTypes.push_back({QStringLiteral("Nowy"), 0.1, 0, 0.1});
         return SetProjectSettings(p, settings);
     },
     [](Project &p) {
         p.outletTypes.push_back({QStringLiteral("Nowy"), 0.1, 0, 0.1});
     }},
    {"RemoveATypeInUseIsRefused", [](Project &p) { return WithoutType(p, QStringLiteral("Zdrój")); }, nullptr,
     "„Zdrój” jest użyty w odcinku „Piętro 1”"},
    // The sections then draw the built-in type's flows again.
    {"RemoveAReplacementOfABuiltInType",
     [](Project &p) { return WithoutType(p, texts::project::kOutletBasinMixerDN15); },
     [](Project &p) { p.outletTypes.pop_back(); }},
    {"RenameTakesTheUses",
     [](Project &p) { return RenameOutletType(p, QStringLiteral("Zdrój"), QStringLiteral("Kran")); },
     [](Project &p) {
         p.outletTypes[0].name = QStringLiteral("Kran");
         p.sections[3].outlets[0].type = QStringLiteral("Kran");
         p.sections[5].outlets[0].type = QStringLiteral("Kran");
     }},
    // Section 4 has both then: one line with both counts.
    {"RenameOntoATypeASectionHasMergesTheCounts",
     [](Project &p) {
         Project settings = p;
         // The own DN15 type goes first, so the rename's target is left as a built-in name only;
         // if that removal is refused, its Status is returned as it is.
         settings.outletTypes.pop_back();
         const Status removed = SetProjectSettings(p, settings);
         return removed ? RenameOutletType(p, QStringLiteral("Zdrój"), texts::project::kOutletBasinMixerDN15) : removed;
     },
     [](Project &p) {
         // Only one own type is left, under the built-in name with Zdrój's figures. In section 4
         // the two Zdrój and the one basin mixer merge into a single line of 3.
         p.outletTypes = {{texts::project::kOutletBasinMixerDN15, 0.2, 0, 0.1}};
         p.sections[3].outlets = {{texts::project::kOutletBasinMixerDN15, 3}};
         p.sections[5].outlets[0].type = texts::project::kOutletBasinMixerDN15;
     }},
    {"RenameOntoAnotherOwnTypeIsRefused",
     [](Project &p) { return RenameOutletType(p, QStringLiteral("Zdrój"), texts::project::kOutletBasinMixerDN15); },
     nullptr, "ma już własny typ"},
    {"RenameToNothingIsRefused", [](Project &p) { return RenameOutletType(p, QStringLiteral("Zdrój"), {}); }, nullptr},
    {"RenameABuiltInTypeIsRefused",
     [](Project &p) { return RenameOutletType(p, texts::project::kOutletCisternDN15, QStringLiteral("X")); }, nullptr,
     "nie ma własnego typu"},
    {"RenameToItself", [](Project &p) { return RenameOutletType(p, QStringLiteral("Zdrój"), QStringLiteral("Zdrój")); },
     [](Project &) {}},
};

class OutletTypeEdits : public ::testing::TestWithParam<OutletTypeEdit> {};

TEST_P(OutletTypeEdits, KeepEveryOutletOfTheProjectKnown)
{
    const OutletTypeEdit &c = GetParam();
    Project p = TreeWithOwnTypes();
    const Status done = c.edit(p);
    if (!c.expected) {
        ASSERT_FALSE(done);
        // The refusal must contain the case's fragment, and the project must still equal a fresh
        // TreeWithOwnTypes().
        EXPECT_TRUE(done.error().contains(QString::fromUtf8(c.refusal))) << done.error().toStdString();
        EXPECT_EQ(p, TreeWithOwnTypes());
        return;
    }
    ASSERT_TRUE(done) << done.error().toStdString();
    Project expected = TreeWithOwnTypes();
    c.expected(expected);
    // After a successful edit, the project must match the case's expected project exactly.
    EXPECT_EQ(p, expected);
    // What the window saves opens again.
    EXPECT_TRUE(ParseProject(ProjectFileBytes(p)));
}

INSTANTIATE_TEST_SUITE_P(Table, OutletTypeEdits, ::testing::ValuesIn(kOutletTypeEdits),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena::project
