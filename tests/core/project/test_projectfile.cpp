// The project file: what is refused and how the refusal names the place,
// that writing and reading give the same project back, the project against
// the catalogue, and reading and saving files of every kind.
#include "core/catalogue/catalogue.h"
#include "core/io/userfiles.h"
#include "core/limits.h"
#include "core/project/outlets.h"
#include "core/project/projectfile.h"
#include "core/texts.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace korvena::project {

/// A project in a failed expectation: its file.
[[maybe_unused]] static void PrintTo(const Project &p, std::ostream *os)
{
    *os << ProjectFileBytes(p).toStdString();
}

namespace {

/// A case of a table in a test's name and output: its name.
template <class Case>
requires requires(const Case &c)
{
    c.name;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so this overload prints any table case
// that has a name member by that name alone, in failure output, instead of dumping its bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// KORVENA_SOURCE_DIR is pasted to the literal, so it must expand to a string literal; this sample
// file is what the round trip, the byte-exact test, the catalogue test and the full-disk test all
// start from.
const QString kSamplePath = QStringLiteral(KORVENA_SOURCE_DIR "/data/sample-project.kvproj");

// A failed open records a failure without stopping the test; the caller then gets empty bytes and
// goes on to fail its own checks.
QByteArray SampleBytes()
{
    QFile file(kSamplePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

/// A project of one section, the root "1", with every other value the
/// default.
Project OneRoot()
{
    // Must equal what parsing a file with only a root "1" gives, because the defaults test
    // compares the parsed project to this one with ==.
    Project p;
    Section root;
    root.id = QStringLiteral("1");
    // No parent is set, and a section without a parent is the root; the parser accepts only one
    // such section.
    p.sections.push_back(root);
    return p;
}

Project Sample()
{
    // On a parse failure the error text is recorded and a default Project is returned, so each
    // caller still receives a value.
    Result<Project> p = ParseProject(SampleBytes());
    EXPECT_TRUE(p) << (p ? "" : p.error().toStdString());
    return p ? *p : Project{};
}

/// A file of the format with `top` among the project's keys and `sections`
/// as the list of sections.
QByteArray Doc(const char *top, const char *sections)
{
    // `top` is pasted directly before "sections", so a non-empty `top` must end with a comma and a
    // space; for example Doc("", R"({"id": "1"})") gives {"format": "korvena-project", "version":
    // 1, "sections": [{"id": "1"}]}.
    return QByteArray(R"({"format": "korvena-project", "version": 1, )") + top + R"("sections": [)" + sections + "]}";
}

/// A root "1" and the section `second` below it.
#define ROOT_AND(second) R"({"id": "1", "parent": null}, {"id": "2", "parent": "1", )" second "}"

// One file the parser must refuse. Each word is checked as a substring of the message, so the
// order of the words does not matter, and the text may hold more than they name.
struct RefusedCase {
    const char *name;
    QByteArray bytes;
    std::vector<const char *> words;  ///< what the message must say
};

class RefusedFile : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFile, NamesThePlaceAndTheFault)
{
    const RefusedCase &c = GetParam();
    // A fresh parse for each case; nothing is shared between cases.
    const Result<Project> p = ParseProject(c.bytes);
    // The file's bytes are printed on failure, because a case that is wrongly accepted has no
    // message to show.
    ASSERT_FALSE(p) << c.bytes.toStdString();
    for (const char *word : c.words)
        EXPECT_TRUE(p.error().contains(QString::fromUtf8(word))) << p.error().toStdString() << "\n lacks: " << word;
}

// The name lambda turns each case's name into its test name, so names must be unique and valid
// identifiers. LengthBeyondDouble expects only "JSON", since 1e400 is refused while the JSON is
// read, before any field check. BelowACycle puts section 4 under the loop of 2 and 3, and the loop
// itself is named. CountBeyondInt uses 3e9, above the largest int.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedFile,
    testing::Values(
        RefusedCase{"NotJson",
                    "{\"format\": \"korvena-project\",\n  \"version\": 1,,\n}",
                    {"JSON", "wierszu 2", "kolumnie 17"}},
        RefusedCase{"Empty", "", {"JSON"}}, RefusedCase{"NotAnObject", "[1, 2]", {"obiektem"}},
        RefusedCase{"OtherFormat", R"({"format": "korvena-notepad", "version": 1})", {"„format”", "korvena-project"}},
        RefusedCase{"NoFormat", R"({"version": 1, "sections": []})", {"„format”"}},
        RefusedCase{"NewerVersion", R"({"format": "korvena-project", "version": 2})", {"„version”", "2", "wersję 1"}},
        RefusedCase{"VersionNotWhole",
                    R"({"format": "korvena-project", "version": 1.5})",
                    {"„version”", "1.5", "nie istnieje"}},
        RefusedCase{"VersionAsText", R"({"format": "korvena-project", "version": "1"})", {"„version”", "liczbą"}},
        RefusedCase{"NoVersion", R"({"format": "korvena-project"})", {"„version”", "brak"}},
        RefusedCase{"NoSections", R"({"format": "korvena-project", "version": 1})", {"„sections”", "null"}},
        RefusedCase{"SectionsNotAList",
                    R"({"format": "korvena-project", "version": 1, "sections": {}})",
                    {"„sections”", "listą"}},
        RefusedCase{
            "TwoRoots", Doc("", R"({"id": "a", "parent": null}, {"id": "b"})"), {"odcinek „b”", "„parent”", "„a”"}},
        RefusedCase{"Cycle",
                    Doc("", R"({"id": "1"}, {"id": "2", "parent": "3"}, {"id": "3", "parent": "2"})"),
                    {"odcinek „2”", "„parent”", "pętlę"}},
        RefusedCase{"BelowACycle",
                    Doc("", R"({"id": "1"}, {"id": "4", "parent": "3"}, {"id": "2", "parent": "3"},
                                {"id": "3", "parent": "2"})"),
                    {"odcinek „3”", "„parent”", "pętlę"}},
        RefusedCase{"OwnParent", Doc("", ROOT_AND(R"("id": "3", "parent": "3")")), {"odcinek „3”", "pętlę"}},
        RefusedCase{"UnknownParent", Doc("", ROOT_AND(R"("parent": "9")")), {"odcinek „2”", "„parent”", "„9”"}},
        RefusedCase{"ParentAsNumber", Doc("", ROOT_AND(R"("parent": 1)")), {"odcinek „2”", "„parent”", "tekstem"}},
        RefusedCase{"DuplicateId",
                    Doc("", R"({"id": "1"}, {"id": "2", "parent": "1"}, {"id": "2", "parent": "1"})"),
                    {"odcinek „2”", "„id”", "nr 2"}},
        RefusedCase{"EmptyId", Doc("", R"({"id": "1"}, {"id": "", "parent": "1"})"), {"odcinek nr 2", "„id”"}},
        RefusedCase{"NoId", Doc("", R"({"id": "1"}, {"parent": "1"})"), {"odcinek nr 2", "„id”", "brak"}},
        RefusedCase{"IdAsNumber", Doc("", R"({"id": "1"}, {"id": 2, "parent": "1"})"), {"odcinek nr 2", "„id”"}},
        RefusedCase{"SectionNotAnObject", Doc("", R"({"id": "1"}, 7)"), {"odcinek nr 2", "obiektem"}},
        RefusedCase{"UnknownOutletType",
                    Doc("", ROOT_AND(R"("outlets": [{"type": "Płuczka zbiornikowa DN15", "count": 1},
                                                   {"type": "Sauna", "count": 1}])")),
                    {"odcinek „2”", "wylot nr 2", "„type”", "„Sauna”"}},
        RefusedCase{"OutletWithoutCount",
                    Doc("", ROOT_AND(R"("outlets": [{"type": "Płuczka zbiornikowa DN15"}])")),
                    {"odcinek „2”", "wylot nr 1", "„count”", "brak"}},
        RefusedCase{"CountNotWhole",
                    Doc("", ROOT_AND(R"("outlets": [{"type": "Płuczka zbiornikowa DN15", "count": 1.5}])")),
                    {"odcinek „2”", "„count”", "1.5", "całkowitą"}},
        RefusedCase{"CountNegative",
                    Doc("", ROOT_AND(R"("outlets": [{"type": "Płuczka zbiornikowa DN15", "count": -1}])")),
                    {"odcinek „2”", "„count”", "-1"}},
        RefusedCase{"CountBeyondInt",
                    Doc("", ROOT_AND(R"("outlets": [{"type": "Płuczka zbiornikowa DN15", "count": 3e9}])")),
                    {"odcinek „2”", "„count”"}},
        RefusedCase{"OutletsNotAList", Doc("", ROOT_AND(R"("outlets": {})")), {"odcinek „2”", "„outlets”", "listą"}},
        RefusedCase{"NegativeLength", Doc("", ROOT_AND(R"("length_m": -2)")), {"odcinek „2”", "„length_m”", "-2"}},
        RefusedCase{"LengthAsText", Doc("", ROOT_AND(R"("length_m": "12")")), {"odcinek „2”", "„length_m”", "liczbą"}},
        RefusedCase{"LengthBeyondDouble", Doc("", ROOT_AND(R"("length_m": 1e400)")), {"JSON"}},
        RefusedCase{"RiseAsNull", Doc("", ROOT_AND(R"("rise_m": null)")), {"odcinek „2”", "„rise_m”"}},
        RefusedCase{"NegativeZeta", Doc("", ROOT_AND(R"("zeta": -0.5)")), {"odcinek „2”", "„zeta”", "-0.5"}},
        RefusedCase{"NegativePercent", Doc("", ROOT_AND(R"("local_percent": -1)")), {"„local_percent”"}},
        RefusedCase{"BothLocalLosses",
                    Doc("", ROOT_AND(R"("zeta": 2, "local_percent": 10)")),
                    {"odcinek „2”", "„zeta”", "„local_percent”"}},
        RefusedCase{"DiameterAsText", Doc("", ROOT_AND(R"("diameter": "40")")), {"odcinek „2”", "„diameter”", "auto"}},
        RefusedCase{"DiameterZero", Doc("", ROOT_AND(R"("diameter": 0)")), {"odcinek „2”", "„diameter”", "większą"}},
        RefusedCase{"NegativeExtraFlow", Doc("", ROOT_AND(R"("extra_flow_ls": -0.1)")), {"„extra_flow_ls”"}},
        RefusedCase{"NegativeFixedFlow", Doc("", ROOT_AND(R"("flow_ls": -1)")), {"odcinek „2”", "„flow_ls”"}},
        RefusedCase{"FixedFlowAsText", Doc("", ROOT_AND(R"("flow_ls": "1")")), {"„flow_ls”", "null"}},
        RefusedCase{"UnknownBuilding",
                    Doc(R"("building": "hotel", )", R"({"id": "1"})"),
                    {"„building”", "„hotel”", "residential", "office"}},
        RefusedCase{"WarmWater", Doc(R"("water": "warm", )", R"({"id": "1"})"), {"„water”", "„warm”"}},
        RefusedCase{"TemperatureZero", Doc(R"("temperature_c": 0, )", R"({"id": "1"})"), {"„temperature_c”", "90"}},
        RefusedCase{
            "TemperatureAboveRange", Doc(R"("temperature_c": 90.5, )", R"({"id": "1"})"), {"„temperature_c”", "90.5"}},
        RefusedCase{"VelocityZero", Doc(R"("velocity_max_ms": 0, )", R"({"id": "1"})"), {"„velocity_max_ms”"}},
        RefusedCase{
            "NegativeSupply", Doc(R"("supply_pressure_mpa": -0.1, )", R"({"id": "1"})"), {"„supply_pressure_mpa”"}},
        RefusedCase{"NegativeMeterLoss", Doc(R"("meter_loss_m": -1, )", R"({"id": "1"})"), {"„meter_loss_m”"}},
        RefusedCase{"NameAsNumber", Doc(R"("name": 5, )", R"({"id": "1"})"), {"„name”", "tekstem"}},
        RefusedCase{"OutletTypeNegativeFlow",
                    Doc(R"("outlet_types": [{"name": "Sauna", "q_cold_ls": -0.2}], )", R"({"id": "1"})"),
                    {"typ wylotu nr 1", "„q_cold_ls”"}},
        RefusedCase{"OutletTypeWithoutName",
                    Doc(R"("outlet_types": [{"q_cold_ls": 0.2}], )", R"({"id": "1"})"),
                    {"typ wylotu nr 1", "„name”", "brak"}},
        RefusedCase{"OutletTypeTwice",
                    Doc(R"("outlet_types": [{"name": "Sauna"}, {"name": "Sauna"}], )", R"({"id": "1"})"),
                    {"typ wylotu nr 2", "„Sauna”"}},
        RefusedCase{"OutletTypeNotAnObject",
                    Doc(R"("outlet_types": ["Sauna"], )", R"({"id": "1"})"),
                    {"typ wylotu nr 1", "obiektem"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectFile, MissingKeysTakeTheDefaultsAndUnknownKeysArePassedOver)
{
    // Only format, version and a single root "1" are given; every other key is left out.
    const Result<Project> minimal = ParseProject(Doc("", R"({"id": "1"})"));
    ASSERT_TRUE(minimal) << minimal.error().toStdString();
    const Project expected = OneRoot();
    // Equality with OneRoot shows that each missing key reads as the same value a default-built
    // Project holds.
    EXPECT_EQ(*minimal, expected);

    // A later version may add keys: they do not change what is read.
    const Result<Project> later = ParseProject(
        Doc(R"("colour": "blue", "pumps": [{"id": 1}], )", R"({"id": "1", "insulation": {"mm": 9}, "parent": null})"));
    // The project keys, the list entries and the section keys that are not known are passed over,
    // and an explicit null parent reads the same as a missing one.
    ASSERT_TRUE(later) << later.error().toStdString();
    EXPECT_EQ(*later, expected);
}

TEST(ProjectFile, OwnOutletTypesAddToAndReplaceTheBuiltInOnes)
{
    const Result<Project> p =
        ParseProject(Doc(R"("outlet_types": [{"name": "Sauna", "q_cold_ls": 0.2, "p_min_mpa": 0.1},
                                {"name": "Płuczka zbiornikowa DN15", "q_cold_ls": 0.1, "p_min_mpa": 0.05}], )",
                         R"({"id": "1", "outlets": [{"type": "Sauna", "count": 2}, {"type": "Płuczka zbiornikowa DN15",
                                                                     "count": 1}]})"));
    ASSERT_TRUE(p) << p.error().toStdString();
    const std::vector<OutletType> types = EffectiveOutletTypes(*p);
    // Sauna is a new type and adds one entry, while the flush valve shares a built-in name and
    // replaces that entry, so the count grows by exactly one.
    EXPECT_EQ(types.size(), BuiltInOutletTypes().size() + 1);
    // A new own type comes after the built-in ones, and the key left out of the file reads as 0.
    EXPECT_EQ(types.back(), (OutletType{QStringLiteral("Sauna"), 0.2, 0, 0.1}));
    // An outlet that names a replaced built-in type keeps its name and count as written.
    EXPECT_EQ(p->sections[0].outlets[1], (OutletCount{QStringLiteral("Płuczka zbiornikowa DN15"), 1}));
}

TEST(ProjectFile, BoundsTheFileAndTheSections)
{
    // One byte over kProjectFileMax, all of them spaces, so the refusal must come from the size
    // alone; the message names the bound.
    const Result<Project> big = ParseProject(QByteArray(kProjectFileMax + 1, ' '));
    ASSERT_FALSE(big);
    EXPECT_TRUE(big.error().contains(QString::number(kProjectFileMax)));

    // Root "0" plus kProjectSectionsMax children makes one section more than the bound; with a
    // bound of 3, for example, the list would hold "0", "1", "2" and "3".
    QByteArray sections = R"({"id": "0"})";
    for (int n = 1; n <= kProjectSectionsMax; ++n)
        sections += R"(,{"id":")" + QByteArray::number(n) + R"(","parent":"0"})";
    const Result<Project> many = ParseProject(Doc("", sections.constData()));
    ASSERT_FALSE(many);
    EXPECT_TRUE(many.error().contains(QString::number(kProjectSectionsMax))) << many.error().toStdString();
    // The message names both the bound and the key it concerns.
    EXPECT_TRUE(many.error().contains(QStringLiteral("„sections”")));
}

// Writing and reading back.

/// Every field away from its default, texts JSON must escape, and numbers
/// at the ends of the double's range.
Project Unusual()
{
    Project p;
    // Quotes, a backslash, a newline, a tab, the control character U+0001 and a character outside
    // the Basic Multilingual Plane, all of which the writer must escape or encode.
    p.name = QStringLiteral("Biurowiec „Pod Lipą” \\ \"cudzysłów\"\nwiersz 2\t\u0001 😀");
    p.author = QStringLiteral("Żaneta Łęcka");
    // A lone surrogate as JSON's \uXXXX can give one.
    p.notes = QStringLiteral("</script>\r\n\u2028\b\f") + QChar(0xD800) + u'x' + QChar(0xDC00);
    p.catalogue = QStringLiteral("../katalogi/rury ąę.dat");
    p.building = QStringLiteral("office");
    p.water = Water::Hot;
    p.temperature = 55.5;
    // One third has no short decimal form, so it reads back equal only if the writer prints enough
    // digits.
    p.velocityMax = 1.0 / 3.0;
    p.supplyPressure = 0;
    p.meterLoss = 1e-300;
    // 0.1 + 0.2 is not exactly 0.3, 5e-324 is the smallest subnormal double and max() is the
    // largest double; all three must survive being written and read back.
    p.outletTypes = {{QStringLiteral("Sauna"), 0.1 + 0.2, 5e-324, 0.12},
                     {QStringLiteral("Bateria wannowa DN15"), 0.2, 0.2, std::numeric_limits<double>::max()}};
    Section root;
    root.id = QStringLiteral("przyłącze");
    root.name = QStringLiteral("Przyłącze");
    root.series = QStringLiteral("PE 100 SDR 11 PN 16");
    root.diameter = 25.4;
    root.length = 123456789.125;
    // Negative zero compares equal to 0 under ==, so only the byte comparison in the round trip
    // catches a lost sign.
    root.rise = -0.0;
    root.local = {LocalLossKind::Percent, 12.5};
    // A fixed flow of 0 is set, and it must stay apart from a section with no fixed flow, which is
    // written as null.
    root.fixedFlow = 0;
    Section below;
    below.id = QStringLiteral("2");
    below.parent = root.id;
    below.rise = -1.7;
    below.local = {LocalLossKind::Zeta, 3.3};
    // A count of 0, the largest int and the same type twice are all kept as given, in the order
    // given.
    below.outlets = {{QStringLiteral("Sauna"), 0},
                     {QStringLiteral("Bateria wannowa DN15"), std::numeric_limits<int>::max()},
                     {QStringLiteral("Sauna"), 3}};
    below.extraFlow = 1e20;
    // The sections' order is the user's: a child may come before its parent.
    p.sections = {below, root};
    return p;
}

struct RoundTripCase {
    const char *name;
    // A factory rather than a value, so each test builds its own fresh project.
    std::function<Project()> make;
};

class RoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTrip, ReadingTheWrittenFileGivesTheProjectBack)
{
    const Project p = GetParam().make();
    const QByteArray bytes = ProjectFileBytes(p);
    const Result<Project> back = ParseProject(bytes);
    ASSERT_TRUE(back) << back.error().toStdString() << "\n" << bytes.toStdString();
    EXPECT_EQ(*back, p) << bytes.toStdString();
    // Writing the project that was read back must give the same bytes again; this catches
    // differences == cannot see, such as the sign of a zero.
    EXPECT_EQ(ProjectFileBytes(*back), bytes);
}

INSTANTIATE_TEST_SUITE_P(Projects, RoundTrip,
                         testing::Values(RoundTripCase{"OneRoot", OneRoot}, RoundTripCase{"Sample", Sample},
                                         RoundTripCase{"Unusual", Unusual}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectFile, IsWrittenInTheOrderAPersonReads)
{
    const QByteArray bytes = ProjectFileBytes(Unusual());
    qsizetype at = 0;
    for (const char *key : {"format",
                            "version",
                            "name",
                            "author",
                            "notes",
                            "catalogue",
                            "building",
                            "water",
                            "temperature_c",
                            "velocity_max_ms",
                            "supply_pressure_mpa",
                            "meter_loss_m",
                            "outlet_types",
                            "sections",
                            "id",
                            "parent",
                            "name",
                            "series",
                            "diameter",
                            "length_m",
                            "rise_m",
                            "zeta",
                            "outlets",
                            "type",
                            "count",
                            "extra_flow_ls",
                            "flow_ls"}) {
        // Each key is searched for from the previous match, and the result must lie strictly after
        // it, so the keys must appear in this order; a missing key gives -1 and fails. "name" is
        // listed twice, so the second search finds the section's name, not the project's.
        const qsizetype next = bytes.indexOf('"' + QByteArray(key) + "\":", at);
        ASSERT_GT(next, at) << key;
        at = next;
    }
    // The section below has no chosen diameter, and it is written as the text "auto" rather than
    // as a number.
    EXPECT_TRUE(bytes.contains(R"("diameter": "auto")"));
    EXPECT_TRUE(bytes.contains(R"("diameter": 25.4)"));
    // The section below has no fixed flow, and it is written as null; the root's fixed 0 stays a
    // number.
    EXPECT_TRUE(bytes.contains(R"("flow_ls": null)"));
    EXPECT_TRUE(bytes.contains(R"("local_percent": 12.5)"));
    // The root holds a percent local loss, so its loss goes out as local_percent alone, with no
    // zeta of 0 beside it.
    EXPECT_FALSE(bytes.contains(R"("zeta": 0)"));
}

TEST(ProjectFile, TheSampleIsWrittenAsTheProgramWritesIt)
{
    // The sample file must be byte for byte what the writer produces for it, so edits to the
    // writer's layout have to be carried over to the sample.
    EXPECT_EQ(ProjectFileBytes(Sample()), SampleBytes());
}

// The project against the catalogue.

CatalogueLoad SampleCatalogue()
{
    // The catalogue is read with a cap of 1 << 20 bytes, which is 1048576; on failure, empty bytes
    // are parsed, so the test fails without crashing.
    const Result<QByteArray> bytes = ReadUserFile(QStringLiteral(KORVENA_SOURCE_DIR "/data/pipe_wod.dat"), 1 << 20);
    EXPECT_TRUE(bytes);
    return ParseCatalogue(bytes ? *bytes : QByteArray());
}

struct CatalogueCase {
    const char *name;
    QString series;
    std::optional<double> diameter;
    std::vector<const char *> words;  ///< empty: accepted
};

class AgainstCatalogue : public testing::TestWithParam<CatalogueCase> {};

TEST_P(AgainstCatalogue, EverySeriesAndChosenDiameterIsTheCatalogues)
{
    // Static, so the catalogue is read and parsed once for all cases.
    static const CatalogueLoad catalogue = SampleCatalogue();
    const CatalogueCase &c = GetParam();
    Project p = Sample();
    // Only this one section is changed; the expected words name it by the quoted „4”.
    p.sections[3].series = c.series;  // "Mieszkanie 1"
    p.sections[3].diameter = c.diameter;
    const Status checked = CheckProjectAgainstCatalogue(p, catalogue);
    // An empty list of words means the case must be accepted, and a non-empty one means it must be
    // refused.
    ASSERT_EQ(checked.ok(), c.words.empty()) << (checked ? "" : checked.error().toStdString());
    for (const char *word : c.words)
        EXPECT_TRUE(checked.error().contains(QString::fromUtf8(word)))
            << checked.error().toStdString() << "\n lacks " << word;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgainstCatalogue,
    testing::Values(
        CatalogueCase{"TheSamplesOwn", QStringLiteral("PE 100 SDR 11 PN 16"), std::nullopt, {}},
        CatalogueCase{"ChosenDz", QStringLiteral("PE 100 SDR 11 PN 16"), 20, {}},
        CatalogueCase{"AsTheListShowsIt", QStringLiteral("PE   - PE 100 SDR 11 PN 16 "), 630, {}},
        CatalogueCase{"SealingRingSockets", QStringLiteral("PVC-U SPN 10"), 63, {}},
        CatalogueCase{"OtherSeries", QStringLiteral("PE 100 SDR 17 PN 10"), 20, {"„4”", "„diameter”", "20", "32, 40"}},
        CatalogueCase{"DzOfNoPipe", QStringLiteral("PE 100 SDR 11 PN 16"), 41, {"„4”", "„diameter”", "41", "40, 50"}},
        CatalogueCase{"UnknownSeries", QStringLiteral("PE 80 SDR 11"), std::nullopt, {"„4”", "„series”", "„PE 80"}},
        CatalogueCase{"NoSeries", QString(), std::nullopt, {"„4”", "„series”"}}),
    [](const auto &info) { return std::string(info.param.name); });

// Files.

TEST(ProjectFile, TheCatalogueIsFoundBesideTheProject)
{
    Project p;
    // With no catalogue named, the path is empty, whatever the project path.
    EXPECT_EQ(ProjectCataloguePath(p, QStringLiteral("/dom/projekty/a.kvproj")), QString());
    p.catalogue = QStringLiteral("pipe_wod.dat");
    EXPECT_EQ(ProjectCataloguePath(p, QStringLiteral("/dom/projekty/a.kvproj")),
              QStringLiteral("/dom/projekty/pipe_wod.dat"));
    // With no project path, a relative catalogue name comes back unchanged.
    EXPECT_EQ(ProjectCataloguePath(p, QString()), QStringLiteral("pipe_wod.dat"));
    p.catalogue = QStringLiteral("../katalogi/./rury.dat");
    // ".." and "." are resolved against the project's folder, so /dom/projekty with
    // ../katalogi/./rury.dat gives /dom/katalogi/rury.dat.
    EXPECT_EQ(ProjectCataloguePath(p, QStringLiteral("/dom/projekty/a.kvproj")),
              QStringLiteral("/dom/katalogi/rury.dat"));
    p.catalogue = QStringLiteral("/usr/share/korvena/pipe_wod.dat");
    // An absolute catalogue path is returned as it stands.
    EXPECT_EQ(ProjectCataloguePath(p, QStringLiteral("/dom/projekty/a.kvproj")), p.catalogue);
    // The sample names the sample catalogue beside it.
    EXPECT_TRUE(QFile::exists(ProjectCataloguePath(Sample(), kSamplePath)));
}

TEST(ProjectFile, SavedAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("budynek.kvproj"));
    const Project p = Unusual();
    // Unusual is used so that the escaping and the extreme numbers pass through a real file too,
    // not only through bytes.
    ASSERT_TRUE(SaveProjectFile(path, p));
    const Result<Project> back = ReadProjectFile(path);
    ASSERT_TRUE(back) << back.error().toStdString();
    EXPECT_EQ(*back, p);
}

struct ReadCase {
    const char *name;
    std::function<void(const QString &path)> make;  ///< puts something at the path
    // The whole expected message is compared, with the path filled in for %1.
    QString message;                                ///< %1: the path
};

class ReadRefused : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadRefused, NamesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("budynek.kvproj"));
    // Each case puts its own kind of thing at the path, or nothing, before the read.
    GetParam().make(path);
    const Result<Project> p = ReadProjectFile(path);
    ASSERT_FALSE(p);
    // Exact equality, so the wording of the message and the path in it both have to match.
    EXPECT_EQ(p.error(), GetParam().message.arg(path));
}

void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT is allowed here only because the function returns void; a failure ends this helper,
    // and the test itself goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// arg(QStringLiteral("%1"), reason) fills both places in one pass, so %1 stays as a placeholder
// for the path while %2 takes the reason; for example "%1: %2" becomes "%1: " followed by the
// reason. The fifo case expects a refusal as not a regular file.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ReadRefused,
    testing::Values(ReadCase{"Missing", [](const QString &) {}, texts::kNoSuchFile},
                    ReadCase{"Directory", [](const QString &p) { QDir().mkdir(p); },
                             texts::kCannotRead.arg(QStringLiteral("%1"), texts::kIsDirectory)},
                    ReadCase{"Fifo", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); },
                             texts::kCannotRead.arg(QStringLiteral("%1"), texts::kNotRegularFile)},
                    ReadCase{"NotAProject", [](const QString &p) { Write(p, "[]"); },
                             texts::project::kFileRefused.arg(QStringLiteral("%1"), texts::project::kNotObject)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectFileOnAFullDisk, SaveFailsAndKeepsTheOldFile)
{
    const QByteArray old = SampleBytes();
    // Puts the old sample bytes in a file named budynek.kvproj where room has run short.
    test::FullDisk disk(old, QStringLiteral("budynek.kvproj"));
    Project p = Sample();
    // 1 << 20 x characters, 1048576 of them, so the written file cannot fit.
    p.notes = QString(1 << 20, u'x');  // more than any room left
    const Status saved = SaveProjectFile(disk.oldFile(), p);
    ASSERT_FALSE(saved);
    // The message names the file and the reason the disk gave for the failure.
    EXPECT_EQ(saved.error(), texts::kCannotSave.arg(disk.oldFile(), disk.reason()));
    // The old file must still hold exactly its earlier bytes after the failed save.
    EXPECT_EQ(disk.oldFileNow(), old);
}

TEST(ProjectFileOnAFullDiskInAContainer, FailsAlikeWhereNothingMayBeMounted)
{
    // Runs the full-disk tests again through ExpectPassesWithoutMounting and expects them to pass.
    test::ExpectPassesWithoutMounting(QStringLiteral("ProjectFileOnAFullDisk.*"));
}

}  // namespace
}  // namespace korvena::project
