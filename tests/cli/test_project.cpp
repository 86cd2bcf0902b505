// korvena-cli project: the shipped sample computed in each format with the
// core's own figures, the catalogue the project names or the one given, the
// exit statuses, outputs kept off the inputs, files that are not projects,
// and a save on a full disk that keeps the old file.
#include "cli/texts.h"
#include "clirun.h"
#include "core/catalogue/catalogue.h"
#include "core/project/projectcalc.h"
#include "core/project/projectfile.h"
#include "core/text/codepage.h"
#include "core/texts.h"
#include "samefilecases.h"
#include "support/childrun.h"
#include "support/fulldisk.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>

namespace korvena::test {
namespace {

namespace t = texts::cli;
namespace p = korvena::project;

QByteArray dataFile(const char *name)
{
    // Reads from the source tree's data folder and gives an empty array when the file cannot be
    // opened.
    QFile f(QStringLiteral(KORVENA_SOURCE_DIR "/data/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Both files are read once, when the test binary starts.
const QByteArray kSampleCatalogue = dataFile("pipe_wod.dat");
const QByteArray kSampleProject = dataFile("sample-project.kvproj");

p::Project sampleProject()
{
    // Each call parses afresh, so every test can change its own copy freely.
    return *p::ParseProject(kSampleProject);
}

/// A work directory with the sample catalogue as pipe_wod.dat and the
/// sample project as p.kvproj, as both are installed side by side.
struct SampleDir : WorkDir {
    // The sample project sits beside the sample catalogue, so the run finds the catalogue in the
    // working directory.
    SampleDir() : WorkDir(kSampleCatalogue) { writeFile(QStringLiteral("p.kvproj"), kSampleProject); }
};

/// What the core computes for `project` on the sample catalogue.
struct Expected {
    p::Project project;
    // Members are initialised in declaration order, so project and catalogue are ready before
    // result is computed from them; moving result above them would use them uninitialised.
    CatalogueLoad catalogue = ParseCatalogue(kSampleCatalogue);
    p::ProjectResult result;

    // The expected figures come from the core itself, so the command line is checked against them
    // rather than against fixed numbers.
    explicit Expected(p::Project pr) : project(std::move(pr)), result(p::CalculateProject(project, catalogue)) {}
};

QStringList keysOf(const QJsonObject &o)
{
    // Sorting makes the key comparisons independent of the order the keys come in.
    QStringList keys = o.keys();
    keys.sort();
    return keys;
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

TEST(CliProject, JsonHasExactlyTheKeysForScriptsAndTheNumbersUnrounded)
{
    SampleDir k;
    const Expected e(sampleProject());
    // The Polish locale is used on purpose: JSON must not take the locale's decimal comma.
    const RunResult w = k.run({"project", "p.kvproj", "--format", "json"}, kLocalePL);
    ASSERT_EQ(w.code, 0) << w.err.toStdString();
    EXPECT_EQ(w.err, "");
    // The same bytes as the core writes, in any locale.
    EXPECT_EQ(w.out, p::ProjectResultJson(e.project, e.result, e.catalogue));
    // The C locale must give byte-for-byte the same JSON.
    EXPECT_EQ(k.run({"project", "p.kvproj", "--format", "json"}, kLocaleC).out, w.out);

    QJsonParseError error;
    const QJsonObject top = QJsonDocument::fromJson(w.out, &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    // Exactly these four top-level keys: one added or dropped fails the test.
    EXPECT_EQ(keysOf(top), sorted({"nu_m2s", "sections", "critical", "supply"}));
    const QJsonArray sections = top["sections"].toArray();
    // One JSON entry per project section, in the project's order.
    ASSERT_EQ(sections.size(), static_cast<qsizetype>(e.project.sections.size()));
    for (qsizetype n = 0; n < sections.size(); ++n) {
        const QJsonObject s = sections[n].toObject();
        EXPECT_EQ(keysOf(s),
                  sorted({"id", "name", "parent", "sum_qn_ls", "flow_ls", "dz_mm", "dw_mm", "catalogue_no", "v_ms",
                          "re", "lambda", "i_permille", "h_lin_m", "h_local_m", "dh_m", "head_m", "flags"}));
        // Read back as the very doubles computed: nothing rounded on the way.
        const p::SectionResult &r = e.result.sections[static_cast<size_t>(n)];
        // Exact equality of doubles: any rounding in the output would change these values.
        EXPECT_EQ(s["flow_ls"].toDouble(), r.flow);
        EXPECT_EQ(s["v_ms"].toDouble(), r.velocity);
        EXPECT_EQ(s["lambda"].toDouble(), r.lambda);
        EXPECT_EQ(s["head_m"].toDouble(), r.head);
    }
    EXPECT_EQ(sections[0].toObject()["name"].toString(), QStringLiteral("Przyłącze"));
    // The first section is the root and has a null parent.
    EXPECT_TRUE(sections[0].toObject()["parent"].isNull());
    const QJsonObject critical = top["critical"].toObject();
    EXPECT_EQ(keysOf(critical),
              sorted({"section", "outlet", "path", "required_head_m", "required_kpa", "required_mpa"}));
    EXPECT_EQ(critical["required_head_m"].toDouble(), e.result.critical->headM);
    // The critical path is listed starting from section "1".
    EXPECT_EQ(critical["path"].toArray().first().toString(), QStringLiteral("1"));
    const QJsonObject supply = top["supply"].toObject();
    EXPECT_EQ(keysOf(supply), sorted({"available_mpa", "reserve_m", "sufficient"}));
    EXPECT_EQ(supply["reserve_m"].toDouble(), e.result.supply->reserveM);
    // With the sample's own supply pressure the supply is sufficient.
    EXPECT_TRUE(supply["sufficient"].toBool());
    EXPECT_EQ(top["nu_m2s"].toDouble(), e.result.viscosity);
}

TEST(CliProject, CsvIsWindows1250WithTheLocalesSeparator)
{
    SampleDir k;
    const Expected e(sampleProject());
    // Each locale is paired with the decimal separator the CSV must use in it.
    for (const auto &[locale, separator] : {std::pair{kLocaleC, QChar(u'.')}, std::pair{kLocalePL, QChar(u',')}}) {
        const RunResult w = k.run({"project", "p.kvproj", "--format", "csv"}, locale);
        EXPECT_EQ(w.code, 0) << w.err.toStdString();
        // The bytes must equal the core's CSV written with that separator.
        EXPECT_EQ(w.out, p::ProjectCsvBytes(e.project, e.result, e.catalogue, separator));
        // "Przyłącze" with ł as Windows-1250 writes it (0xB3), not as UTF-8.
        EXPECT_TRUE(w.out.contains("Przy\xB3\xB9"
                                   "cze"))
            << w.out.left(300).toStdString();
        EXPECT_FALSE(w.out.contains("\xC5\x82"));
        // Lines end with CRLF; decoding from Windows-1250 lets the lines be compared as text.
        const QStringList lines = cp1250::decode(w.out).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines[0], p::ProjectCsvHeader());
        // A header, one line per section, then the empty string after the final CRLF: five
        // sections give seven items.
        EXPECT_EQ(lines.size(), static_cast<qsizetype>(e.project.sections.size()) + 2);  // and the empty after the last
    }
    // A Polish locale writes the decimal comma: the first section's Dw.
    const QStringList first = cp1250::decode(k.run({"project", "p.kvproj", "--format", "csv"}, kLocalePL).out)
                                  .split(QStringLiteral("\r\n"))[1]
                                  .split(u';');
    // Field 7 of the first data line is the section's Dw, written with the decimal comma.
    EXPECT_EQ(first[7], QStringLiteral("32,6"));
}

TEST(CliProject, TextIsTheReportAndEveryFormatGoesToTheFileOfO)
{
    SampleDir k;
    const Expected e(sampleProject());
    const RunResult text = k.run({"project", "p.kvproj"});
    EXPECT_EQ(text.code, 0) << text.err.toStdString();
    // The default format is text, and it must equal the core's report with '.' as the separator.
    EXPECT_EQ(QString::fromUtf8(text.out), p::ProjectTextReport(e.project, e.result, e.catalogue, u'.'));
    for (const char *format : {"text", "csv", "json"}) {
        // An old result is written before each run, so the test checks that -o overwrites it.
        k.writeFile("wynik", "stary wynik\n");
        const RunResult toStdout = k.run({"project", "p.kvproj", "--format", format});
        const RunResult toFile = k.run({"project", "p.kvproj", "--format", format, "-o", "wynik"});
        EXPECT_EQ(toFile.code, 0) << format << ": " << toFile.err.toStdString();
        // With -o nothing goes to standard output.
        EXPECT_TRUE(toFile.out.isEmpty()) << format;
        // The file must hold exactly what the same format prints to standard output.
        EXPECT_EQ(k.readInput("wynik"), toStdout.out) << format;
    }
    // "-" is standard output.
    EXPECT_EQ(k.run({"project", "p.kvproj", "-o", "-"}).out, text.out);
}

TEST(CliProject, PdfIsThePrintedReportBesideTheResult)
{
    SampleDir k;
    const RunResult w = k.run({"project", "p.kvproj", "--format", "json", "--pdf", "raport.pdf"});
    EXPECT_EQ(w.code, 0) << w.err.toStdString();
    EXPECT_EQ(w.err, "");
    // Adding --pdf must not change what goes to standard output.
    EXPECT_EQ(w.out, k.run({"project", "p.kvproj", "--format", "json"}).out);
    const QByteArray pdf = k.readInput("raport.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The sheets of the table and the schematic's own sheet.
    EXPECT_GE(pdf.count("/Type /Page\n"), 2) << pdf.left(2000).toStdString();
}

TEST(CliProject, TheProjectsCatalogueIsFoundBesideItAndAGivenOneWins)
{
    // An empty catalogue, so the working directory holds no catalogue to fall back on.
    WorkDir k{QByteArray()};
    ASSERT_TRUE(QDir(k.path({})).mkpath("bud/katalogi"));
    p::Project project = sampleProject();
    // The relative path is resolved from the project's folder bud, giving bud/katalogi/rury.dat.
    project.catalogue = QStringLiteral("katalogi/rury.dat");
    k.writeFile("bud/p.kvproj", p::ProjectFileBytes(project));
    k.writeFile("bud/katalogi/rury.dat", kSampleCatalogue);
    // No catalogue in the working directory: the project's, beside it.
    const RunResult found = k.run({"project", "bud/p.kvproj", "--format", "json"});
    EXPECT_EQ(found.code, 0) << found.err.toStdString();
    // A catalogue given on the command line is the one read, whatever the
    // project names: one without the project's series refuses it.
    k.writeFile("inny.dat", kCliCatalogue);
    // inny.dat lacks the project's series, so the run must end with status 1.
    const RunResult given = k.run({"project", "bud/p.kvproj", "--catalogue", "inny.dat"});
    EXPECT_EQ(given.code, 1);
    EXPECT_EQ(
        given.err,
        t::kProjectNotInCatalogue.arg("bud/p.kvproj", "inny.dat",
                                      p::CheckProjectAgainstCatalogue(project, ParseCatalogue(kCliCatalogue)).error()) +
            u'\n');
    EXPECT_TRUE(given.out.isEmpty());
    const RunResult over =
        k.run({"project", "bud/p.kvproj", "--catalogue", "bud/katalogi/rury.dat", "--format", "json"});
    EXPECT_EQ(over.out, found.out);
    // A project naming no catalogue: the usual lookup, here the working
    // directory's.
    project.catalogue.clear();
    k.writeFile("bez.kvproj", p::ProjectFileBytes(project));
    k.writeFile("pipe_wod.dat", kSampleCatalogue);
    // With no catalogue named in the project, the working directory's pipe_wod.dat gives the same
    // result.
    EXPECT_EQ(k.run({"project", "bez.kvproj", "--format", "json"}).out, found.out);
}

struct ExitCase {
    const char *name;
    QStringList args;
    int code;
    // An empty string is contained in any text, so cases with QString() do not check standard
    // error.
    QString err;   ///< what standard error holds (contains)
    bool written;  ///< whether wynik.json is there afterwards
};

class CliProjectExit : public ::testing::TestWithParam<ExitCase> {};

TEST_P(CliProjectExit, StatusMessageAndOutput)
{
    SampleDir k;
    p::Project weak = sampleProject();
    // A supply pressure of 0.1 gives a shortfall, which ends with status 3.
    weak.supplyPressure = 0.1;
    k.writeFile("slabe.kvproj", p::ProjectFileBytes(weak));
    p::Project open = sampleProject();
    // No supply pressure at all is not a shortfall: that case ends with 0.
    open.supplyPressure.reset();
    k.writeFile("bez.kvproj", p::ProjectFileBytes(open));
    p::Project elsewhere = sampleProject();
    // The project names a catalogue that does not exist.
    elsewhere.catalogue = QStringLiteral("brak.dat");
    k.writeFile("gdzie.kvproj", p::ProjectFileBytes(elsewhere));
    p::Project unknown = sampleProject();
    // Section 1 uses a series the sample catalogue lacks.
    unknown.sections[1].series = QStringLiteral("PE 80");
    k.writeFile("obca.kvproj", p::ProjectFileBytes(unknown));
    // Truncated JSON, so the project file is refused.
    k.writeFile("zly.kvproj", "{\"format\": \"korvena-project\", \"version\": 1,");

    const ExitCase &c = GetParam();
    // Every case writes to wynik.json, so written shows whether the result was saved despite the
    // status.
    const RunResult w = k.run(c.args + QStringList{"-o", "wynik.json"});
    EXPECT_EQ(w.code, c.code) << w.err.toStdString();
    EXPECT_TRUE(w.err.contains(c.err)) << w.err.toStdString() << " wanted " << c.err.toStdString();
    EXPECT_EQ(QFileInfo::exists(k.path("wynik.json")), c.written);
    // Standard output stays empty because the result goes to the file.
    EXPECT_TRUE(w.out.isEmpty());
}

// Status 0 is success, 1 a file or catalogue error, 2 a usage error, and 3 a shortfall whose
// result is still written; a PDF that cannot be saved gives 1 while the result file is still
// written.
INSTANTIATE_TEST_SUITE_P(
    Cases, CliProjectExit,
    ::testing::Values(
        ExitCase{"Sufficient", {"project", "p.kvproj"}, 0, QString(), true},
        ExitCase{"NoSupplyGiven", {"project", "bez.kvproj"}, 0, QString(), true},
        ExitCase{"Shortfall", {"project", "slabe.kvproj", "--format", "json"}, 3, QString(), true},
        ExitCase{"ShortfallCsv", {"project", "slabe.kvproj", "--format", "csv"}, 3, QString(), true},
        ExitCase{"Missing", {"project", "brak.kvproj"}, 1, t::kMissingFile.arg("brak.kvproj"), false},
        ExitCase{
            "NotJson", {"project", "zly.kvproj"}, 1, texts::project::kFileRefused.arg("zly.kvproj", QString()), false},
        ExitCase{"ItsCatalogueMissing", {"project", "gdzie.kvproj"}, 1, t::kMissingFile.arg("brak.dat"), false},
        ExitCase{"SeriesNotInCatalogue",
                 {"project", "obca.kvproj"},
                 1,
                 texts::project::kSeriesNotInCatalogue.arg("PE 80"),
                 false},
        ExitCase{"WithPdf", {"project", "p.kvproj", "--pdf", "r.pdf"}, 0, QString(), true},
        ExitCase{"ShortfallWithPdf", {"project", "slabe.kvproj", "--pdf", "r.pdf"}, 3, QString(), true},
        ExitCase{
            "PdfIntoNoFolder", {"project", "p.kvproj", "--pdf", "brak/r.pdf"}, 1, QStringLiteral("brak/r.pdf"), true},
        ExitCase{"NoFile", {"project"}, 2, t::kMissingProject, false},
        ExitCase{"TwoFiles", {"project", "p.kvproj", "bez.kvproj"}, 2, t::kExtraArgument.arg("bez.kvproj"), false},
        ExitCase{"BadFormat", {"project", "p.kvproj", "--format", "xml"}, 2, t::kBadFormat.arg("xml"), false},
        ExitCase{"SizesOption",
                 {"project", "p.kvproj", "--series", "PE 80"},
                 2,
                 t::kUnknownOption.arg("--series", "project"),
                 false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CliProject, AShortfallIsWrittenAndSaidSo)
{
    SampleDir k;
    p::Project weak = sampleProject();
    weak.supplyPressure = 0.1;
    k.writeFile("slabe.kvproj", p::ProjectFileBytes(weak));
    const Expected e(weak);
    // The precondition: the weakened project must have a supply result that is insufficient.
    ASSERT_TRUE(e.result.supply && !e.result.supply->sufficient);
    const RunResult w = k.run({"project", "slabe.kvproj", "--format", "json"});
    EXPECT_EQ(w.code, 3);
    // A shortfall still writes the full JSON, identical to the core's.
    EXPECT_EQ(w.out, p::ProjectResultJson(e.project, e.result, e.catalogue));
    const QJsonObject supply = QJsonDocument::fromJson(w.out).object()["supply"].toObject();
    EXPECT_FALSE(supply["sufficient"].toBool());
    // The reserve is negative when the supply falls short.
    EXPECT_LT(supply["reserve_m"].toDouble(), 0);
}

class CliProjectSameFile : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(CliProjectSameFile, IsRefusedAndNothingIsWritten)
{
    WorkDir k(kSampleCatalogue);
    ASSERT_TRUE(QDir(k.path({})).mkpath("bud"));
    k.writeFile("p.kvproj", kSampleProject);
    // A second project sits in bud beside its own catalogue, for the cases where the catalogue
    // named by the project is not the working directory's.
    k.writeFile("bud/p.kvproj", kSampleProject);
    k.writeFile("bud/pipe_wod.dat", kSampleCatalogue);
    // A symbolic link to the project, so an output written through the link is refused too.
    ASSERT_TRUE(QFile::link(k.path("p.kvproj"), k.path("dowiazanie.kvproj")));
    const SameFileCase &c = GetParam();
    ExpectSameFileRefusal(k.run(c.args), c);
    EXPECT_EQ(k.readInput("p.kvproj"), kSampleProject);
    EXPECT_EQ(k.readInput("bud/p.kvproj"), kSampleProject);
    EXPECT_EQ(k.readInput("pipe_wod.dat"), kSampleCatalogue);
    EXPECT_EQ(k.readInput("bud/pipe_wod.dat"), kSampleCatalogue);
}

// The role texts name each path as it was given: the output as typed, the catalogue as passed to
// --catalogue, and the project by its own path even when the output goes through the link.
INSTANTIATE_TEST_SUITE_P(Outputs, CliProjectSameFile,
                         ::testing::Values(SameFileCase{"OverTheProject",
                                                        {"project", "p.kvproj", "-o", "p.kvproj"},
                                                        t::kRoleOutput.arg("p.kvproj"),
                                                        t::kRoleProject.arg("p.kvproj")},
                                           SameFileCase{
                                               "OverTheProjectThroughALink",
                                               {"project", "p.kvproj", "--format", "json", "-o", "dowiazanie.kvproj"},
                                               t::kRoleOutput.arg("dowiazanie.kvproj"),
                                               t::kRoleProject.arg("p.kvproj")},
                                           // The catalogue the project names, beside it: not the working
                                           // directory's.
                                           SameFileCase{"OverTheProjectsCatalogue",
                                                        {"project", "bud/p.kvproj", "-o", "bud/pipe_wod.dat"},
                                                        t::kRoleOutput.arg("bud/pipe_wod.dat"),
                                                        t::kRoleCatalogue.arg("bud/pipe_wod.dat")},
                                           SameFileCase{"OverTheGivenCatalogue",
                                                        {"project", "p.kvproj", "--catalogue", "bud/pipe_wod.dat", "-o",
                                                         "./bud/pipe_wod.dat"},
                                                        t::kRoleOutput.arg("./bud/pipe_wod.dat"),
                                                        t::kRoleCatalogue.arg("bud/pipe_wod.dat")},
                                           SameFileCase{"PdfOverTheProject",
                                                        {"project", "p.kvproj", "--pdf", "p.kvproj"},
                                                        t::kRolePdf.arg("p.kvproj"),
                                                        t::kRoleProject.arg("p.kvproj")}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CliProjectSameFile, TheWorkingDirectorysCatalogueIsNoInputOfAProjectNamingItsOwn)
{
    WorkDir k(kSampleCatalogue);
    ASSERT_TRUE(QDir(k.path({})).mkpath("bud"));
    k.writeFile("bud/p.kvproj", kSampleProject);
    k.writeFile("bud/pipe_wod.dat", kSampleCatalogue);
    // The project in bud uses bud/pipe_wod.dat, so the working directory's catalogue is not an
    // input and may be overwritten.
    const RunResult w = k.run({"project", "bud/p.kvproj", "--format", "json", "-o", "pipe_wod.dat"});
    EXPECT_EQ(w.code, 0) << w.err.toStdString();
    // The JSON result replaced the catalogue's contents.
    EXPECT_TRUE(k.readInput("pipe_wod.dat").startsWith("{"));
}

TEST(CliProject, AFifoOrAFolderIsNoProject)
{
    WorkDir k(kSampleCatalogue);
    // A FIFO readable only by its owner, with a project's extension.
    ASSERT_EQ(mkfifo(QFile::encodeName(k.path("potok.kvproj")).constData(), 0600), 0);
    // A folder named like a project.
    ASSERT_TRUE(QDir(k.path({})).mkdir("folder.kvproj"));
    for (const auto &[name, reason] :
         {std::pair{"potok.kvproj", texts::kNotRegularFile}, std::pair{"folder.kvproj", texts::kIsDirectory}}) {
        // No writer ever opens the FIFO: a read of it would never end.
        const RunResult w = k.run({"project", name});
        EXPECT_EQ(w.code, 1) << name;
        // The read is refused with a reason that tells a FIFO from a folder, and the message must
        // be the whole of standard error.
        EXPECT_EQ(w.err, texts::kCannotRead.arg(name, reason) + u'\n') << w.err.toStdString();
        EXPECT_TRUE(w.out.isEmpty());
    }
}

TEST(CliProjectFullDisk, SaveFailsWithTheReasonAndKeepsTheOldFile)
{
    SampleDir k;
    const QByteArray old = "{\"dawny\": \"wynik\"}\n";
    // The old result the failed saves must leave intact.
    FullDisk disk(old, QStringLiteral("wynik.json"));
    for (const char *format : {"text", "csv", "json"}) {
        const RunResult w = k.run({"project", "p.kvproj", "--format", format, "-o", disk.oldFile()});
        EXPECT_EQ(w.code, 1) << format;
        EXPECT_EQ(w.err, linesOf(texts::kCannotSave.arg(disk.oldFile(), disk.reason()))) << format;
        EXPECT_EQ(disk.oldFileNow(), old) << format;
        // Hidden and system entries are listed so that a leftover temporary file is caught; the
        // full disk's filler is left out.
        QStringList files = QDir(disk.path({})).entryList(QDir::Files | QDir::Hidden | QDir::System);
        files.removeAll(QStringLiteral("wypelnienie"));
        EXPECT_EQ(files, QStringList{"wynik.json"}) << format;
    }
    // The printed report alike: with no room for the printer's own file
    // too (the fallback), a document cut short is never committed.
    const RunResult pdf = k.run({"project", "p.kvproj", "--pdf", disk.oldFile()});
    EXPECT_EQ(pdf.code, 1);
    // Only the file's name is required in the message, not its exact wording.
    EXPECT_TRUE(pdf.err.contains(disk.oldFile())) << pdf.err.toStdString();
    EXPECT_EQ(disk.oldFileNow(), old);
}

TEST(CliProjectFullDiskInAContainer, FailsAlikeWhereNothingMayBeMounted)
{
    // The pattern matches the non-parameterised full-disk test above by its suite name.
    ExpectPassesWithoutMounting(QStringLiteral("CliProjectFullDisk.*"));
}

}  // namespace
}  // namespace korvena::test
