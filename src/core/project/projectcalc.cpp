// The installation project's calculation: one pass down the tree to order
// it, one up it for the sums, the sizing of each section, one down for the
// heads, and the outlets in tree order for the critical one.
#include "core/project/projectcalc.h"

#include "core/io/textbytes.h"
#include "core/project/outlets.h"
#include "core/sizing/overview.h"
#include "core/sizing/search.h"
#include "core/sizing/water.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace korvena::project {
namespace {

namespace t = texts::project;

/// The flow through a pipe of inner diameter `dwMm` at `q` [l/s], by the
/// very expression of EvaluateAtViscosity, so that the choice by velocity and
/// the velocity reported agree to the bit.
double Velocity(double q, double dwMm)
{
    // Converts millimetres to metres and l/s to m³/s, then divides by the bore's area: 0.5 l/s in
    // a 20 mm bore gives 0.0005 / 3.14e-4 ≈ 1.59 m/s.
    const double D = dwMm / 1000;
    return q * 0.001 / (std::numbers::pi * D * D / 4);
}

/// The pipe of `section`: an rtab index, or -1 with the reason flagged.
int ChoosePipe(const Section &section, double q, double velocityMax, const SeriesIndex &index, SectionFlags &flags)
{
    // A series name missing from the index flags the section and stops here; the caller then adds
    // NotSized.
    const int entry = index.findEntry(section.series);
    if (entry < 0) {
        flags.set(SectionFlag::UnknownSeries);
        return -1;
    }
    const std::vector<int> &records = index.series(entry).records.records;
    const auto &rtab = index.catalogue().rtab;
    // A user-given diameter is taken without any velocity check; the first record with exactly
    // that Dz and a valid bore wins, and a zero or negative flow leaves it unsized with no
    // specific flag.
    if (section.diameter) {
        for (const int n : records) {
            if (rtab[n].Dz == *section.diameter && HasValidBore(rtab[n]))
                return q > 0 ? n : -1;
        }
        flags.set(SectionFlag::UnknownDiameter);
        return -1;
    }
    // Automatic sizing needs a positive flow; a NaN flow also fails this test and returns -1
    // without a flag.
    if (!(q > 0))
        return -1;
    // The smallest bore within the velocity limit; without one the largest.
    int within = -1;
    int largest = -1;
    for (const int n : records) {
        const Rura &pipe = rtab[n];
        if (!HasValidBore(pipe))
            continue;
        if (largest < 0 || pipe.Dw > rtab[largest].Dw)
            largest = n;
        // At 0.5 l/s and a 1.5 m/s limit, bores of 16 and 20 mm give about 2.49 and 1.59 m/s and
        // fail, and 26 mm gives about 0.94 m/s and is kept, even if larger bores also pass.
        if (Velocity(q, pipe.Dw) <= velocityMax && (within < 0 || pipe.Dw < rtab[within].Dw))
            within = n;
    }
    // When no bore meets the limit, the largest valid one is used and flagged; a series with no
    // valid bore at all returns -1 without this flag.
    if (within < 0 && largest >= 0)
        flags.set(SectionFlag::NoPipeWithinLimit);
    return within >= 0 ? within : largest;
}

/// Sizes the section on its pipe and fills in its losses.
void SizeSection(const Section &section, const Project &project, double nu, const SeriesIndex &index, SectionResult &r)
{
    // r.flow must already hold the section's design flow, since it drives both the pipe choice and
    // the evaluation below.
    r.record = ChoosePipe(section, r.flow, project.velocityMax, index, r.flags);
    if (r.record < 0) {
        r.flags.set(SectionFlag::NotSized);
        return;
    }
    const Rura &pipe = index.catalogue().rtab[r.record];
    // The flow goes in converted to m³/s as in Velocity; the velocity, Reynolds number, friction
    // factor and linear losses all come from this one evaluation.
    const PipeFlow flow = EvaluateAtViscosity(pipe, r.flow * 0.001, section.length, nu);
    r.dz = pipe.Dz;
    r.dw = pipe.Dw;
    r.velocity = flow.evaluation.v;
    r.reynolds = flow.reynolds;
    r.lambda = flow.lambda;
    r.unitLoss = flow.evaluation.i;
    r.hLin = flow.evaluation.h;
    // Percent mode scales the friction loss: 30 per cent of an h_lin of 0.4 m gives 0.12 m. Zeta
    // mode uses the velocity just evaluated.
    r.hLocal = section.local.kind == LocalLossKind::Zeta
        ? section.local.value * r.velocity * r.velocity / (2 * kGravity)
        : section.local.value / 100 * r.hLin;
    r.dh = r.hLin + r.hLocal;
    // Checked after the choice because a user-given diameter or the largest-bore fallback can
    // exceed the limit.
    if (r.velocity > project.velocityMax)
        r.flags.set(SectionFlag::OverVelocity);
}

QString FlagsText(SectionFlags flags, const QString &separator)
{
    QStringList names;
    // Names follow kSectionFlags order, not the order the flags were set, so equal flag sets give
    // equal text.
    for (const SectionFlag f : kSectionFlags) {
        if (flags.has(f))
            names << SectionFlagText(f);
    }
    return names.join(separator);
}

/// A csv field, quoted when it holds the separator, a quote or a line break.
QString CsvField(const QString &text)
{
    // Only the ';' field separator, the quote and the two line-break characters force quoting; any
    // other text passes unchanged.
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before wrapping: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString Fixed(double value, int decimals, QChar separator)
{
    // Every report number shares this integer-digit count, so callers choose only the decimals and
    // the separator.
    constexpr int kIntegerDigits = 9;
    return FormatFixed(value, kIntegerDigits, decimals, separator);
}

/// Each section's depth below the root (0 for the root and a detached one).
std::vector<int> Depths(const ProjectTree &tree)
{
    std::vector<int> depth(tree.parent.size(), 0);
    // Relies on tree.order listing each parent before its children, so the parent's depth is final
    // when a child reads it; sections outside the order keep 0.
    for (const int i : tree.order) {
        const int p = tree.parent[static_cast<std::size_t>(i)];
        if (i != tree.root && p >= 0)
            depth[static_cast<std::size_t>(i)] = depth[static_cast<std::size_t>(p)] + 1;
    }
    return depth;
}

/// A JSON string: UTF-8, quotes, backslashes and control characters escaped.
QByteArray JsonString(const QString &text)
{
    QByteArray out = "\"";
    // Works on UTF-8 bytes: bytes of 0x80 and above are copied as they are, so multi-byte
    // characters stay whole, and only ASCII control bytes need escaping.
    for (const char c : text.toUtf8()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    return out + '"';
}

/// A JSON number, the shortest text that reads back as the same double;
/// null for what JSON cannot hold (NaN, infinities).
QByteArray JsonNumber(double value)
{
    // FloatingPointShortest gives the fewest digits that read back to the same double, so 0.1
    // prints as 0.1 rather than a long expansion.
    return std::isfinite(value) ? QByteArray::number(value, 'g', QLocale::FloatingPointShortest) : QByteArray("null");
}

/// A flag's name in the JSON and its text in the csv and the report.
struct FlagDescription {
    SectionFlag flag;
    const char *name;
    const QString *text;
};

const FlagDescription &Describe(SectionFlag flag)
{
    static const FlagDescription descriptions[] = {
        {SectionFlag::OverVelocity, "over_velocity", &t::kFlagOverVelocity},
        {SectionFlag::NoPipeWithinLimit, "no_pipe_within_limit", &t::kFlagNoPipeWithinLimit},
        {SectionFlag::NotSized, "not_sized", &t::kFlagNotSized},
        {SectionFlag::UnknownSeries, "unknown_series", &t::kFlagUnknownSeries},
        {SectionFlag::UnknownDiameter, "unknown_diameter", &t::kFlagUnknownDiameter},
        {SectionFlag::UnknownOutlet, "unknown_outlet", &t::kFlagUnknownOutlet},
        {SectionFlag::UnknownBuilding, "unknown_building", &t::kFlagUnknownBuilding},
        {SectionFlag::Detached, "detached", &t::kFlagDetached},
    };
    // A linear scan over the eight entries; the fallback to the first entry is reached only for a
    // flag absent from the table.
    for (const FlagDescription &d : descriptions) {
        if (d.flag == flag)
            return d;
    }
    return descriptions[0];  // every flag is listed
}

}  // namespace

QString SectionFlagName(SectionFlag flag)
{
    return QLatin1StringView(Describe(flag).name);
}

QString SectionFlagText(SectionFlag flag)
{
    return *Describe(flag).text;
}

ProjectTree BuildProjectTree(const Project &project)
{
    const auto &sections = project.sections;
    const int n = static_cast<int>(sections.size());
    ProjectTree tree;
    tree.parent.assign(sections.size(), -1);
    tree.children.resize(sections.size());
    QHash<QString, int> indexOf;
    indexOf.reserve(n);
    // A duplicated id maps to its first section, so children naming it hang under that one; the
    // later duplicates still join the tree through their own parent links.
    for (int i = 0; i < n; ++i) {
        if (!indexOf.contains(sections[i].id))
            indexOf.insert(sections[i].id, i);
    }
    for (int i = 0; i < n; ++i) {
        const Section &s = sections[static_cast<std::size_t>(i)];
        // Only the first parentless section becomes the root; any other keeps parent -1, is
        // nobody's child, and so never enters the order.
        if (!s.parent) {
            if (tree.root < 0)
                tree.root = i;
            continue;
        }
        // An unknown parent id leaves parent -1 and links the section nowhere, so it and its
        // subtree stay outside the order.
        const int p = indexOf.value(*s.parent, -1);
        tree.parent[static_cast<std::size_t>(i)] = p;
        if (p >= 0)
            tree.children[static_cast<std::size_t>(p)].push_back(i);
    }
    // Without a root the order stays empty, and CalculateProject then marks every section
    // detached.
    if (tree.root < 0)
        return tree;
    // Depth first from the root. Each section is in one children list at
    // most, so this meets none twice; the marks only make sure of it.
    std::vector<char> seen(sections.size(), 0);
    // Starting only from the root means sections in a parent loop, which cannot reach the root,
    // are never visited.
    std::vector<int> stack{tree.root};
    tree.order.reserve(sections.size());
    while (!stack.empty()) {
        const int i = stack.back();
        stack.pop_back();
        if (seen[static_cast<std::size_t>(i)])
            continue;
        seen[static_cast<std::size_t>(i)] = 1;
        tree.order.push_back(i);
        const std::vector<int> &kids = tree.children[static_cast<std::size_t>(i)];
        // Children are pushed reversed so they pop in project order, giving a preorder: root R
        // with children A, B pushes B then A, and visits R, A and A's subtree, then B.
        stack.insert(stack.end(), kids.rbegin(), kids.rend());
    }
    return tree;
}

double RequiredHead(double sectionHead, double pMin, double meterLoss)
{
    // Adds the outlet's minimum pressure, converted to metres of head, and the constant meter loss
    // to the head accumulated at the outlet's section.
    return sectionHead + pMin * kMetresPerMPa + meterLoss;
}

namespace {

/// The outlet that needs the most head at the connection (the first in
/// tree order among equals) with its path from the root; none when no
/// outlet draws water.
std::optional<CriticalOutlet>
FindCriticalOutlet(const Project &project, const QHash<QString, const OutletType *> &typeOf, const ProjectResult &out)
{
    const auto &sections = project.sections;
    CriticalOutlet critical;
    for (const int i : out.tree.order) {
        for (const OutletCount &outlet : sections[static_cast<std::size_t>(i)].outlets) {
            const OutletType *type = typeOf.value(outlet.type, nullptr);
            // Skips unknown types, non-positive counts and outlets with no flow in this water,
            // such as a cold-only tap in a hot-water project, so none of them can become critical.
            if (!type || outlet.count <= 0 || !(NormativeFlow(*type, project.water) > 0))
                continue;
            const double need =
                RequiredHead(out.sections[static_cast<std::size_t>(i)].head, type->pMin, project.meterLoss);
            // Strictly greater keeps the first outlet in tree order when two need the same head.
            if (critical.section < 0 || need > critical.headM) {
                critical.section = i;
                critical.outlet = type->name;
                critical.pMin = type->pMin;
                critical.headM = need;
            }
        }
    }
    if (critical.section < 0)
        return std::nullopt;
    // Walks parent links up to the root, adds the root separately, then reverses, so the path runs
    // root first; a critical root yields a one-element path.
    for (int i = critical.section; i >= 0 && i != out.tree.root; i = out.tree.parent[static_cast<std::size_t>(i)])
        critical.path.push_back(i);
    critical.path.push_back(out.tree.root);
    std::reverse(critical.path.begin(), critical.path.end());
    critical.kPa = critical.headM * kKPaPerMetre;
    critical.MPa = critical.headM / kMetresPerMPa;
    return critical;
}

}  // namespace

ProjectResult CalculateProject(const Project &project, const SeriesIndex &catalogue)
{
    ProjectResult out;
    out.tree = BuildProjectTree(project);
    out.viscosity = WaterViscosity(project.temperature);
    const auto &sections = project.sections;
    out.sections.resize(sections.size());

    // typeOf holds pointers into this local vector, so the vector must not grow or be reallocated
    // while typeOf is in use, including in FindCriticalOutlet below.
    const std::vector<OutletType> types = EffectiveOutletTypes(project);
    QHash<QString, const OutletType *> typeOf;
    typeOf.reserve(static_cast<qsizetype>(types.size()));
    for (const OutletType &type : types)
        typeOf.insert(type.name, &type);
    // A null rule is not fatal: sections without a fixed flow fall back to the plain sum below and
    // are flagged.
    const DesignFlowRule *rule = FindDesignFlowRule(project.building);

    // Each section's own outlets and extra flow.
    std::vector<char> inTree(sections.size(), 0);
    for (const int i : out.tree.order)
        inTree[static_cast<std::size_t>(i)] = 1;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SectionResult &r = out.sections[i];
        // Sections missing from the tree order get no sums, flow or sizing; they keep only these
        // two flags.
        if (!inTree[i]) {
            r.flags.set(SectionFlag::Detached);
            r.flags.set(SectionFlag::NotSized);
            continue;
        }
        for (const OutletCount &outlet : sections[i].outlets) {
            const OutletType *type = typeOf.value(outlet.type, nullptr);
            // An unknown type is flagged even when its count is 0, because the lookup comes before
            // the count check.
            if (!type) {
                r.flags.set(SectionFlag::UnknownOutlet);
                continue;
            }
            if (outlet.count <= 0)
                continue;
            const double qn = NormativeFlow(*type, project.water);
            r.sumQn += qn * outlet.count;
            // largestQn is the largest single normative flow, not multiplied by the count;
            // DesignFlow compares it with each branch's singleBelow.
            if (qn > r.largestQn)
                r.largestQn = qn;
        }
        r.extraFlow = sections[i].extraFlow;
    }
    // The subtrees' sums, children before parents.
    for (auto it = out.tree.order.rbegin(); it != out.tree.order.rend(); ++it) {
        const SectionResult &r = out.sections[static_cast<std::size_t>(*it)];
        const int p = out.tree.parent[static_cast<std::size_t>(*it)];
        // Only the root has no parent among visited sections; detached ones are never visited, so
        // they never reach the root's sums.
        if (p < 0)
            continue;
        SectionResult &up = out.sections[static_cast<std::size_t>(p)];
        up.sumQn += r.sumQn;
        up.largestQn = std::max(up.largestQn, r.largestQn);
        up.extraFlow += r.extraFlow;
    }
    // Flows, pipes and losses; the heads parents first.
    for (const int i : out.tree.order) {
        const Section &s = sections[static_cast<std::size_t>(i)];
        SectionResult &r = out.sections[static_cast<std::size_t>(i)];
        // A fixed flow replaces both the formula and the extra flow and is used as given.
        if (s.fixedFlow) {
            r.flow = *s.fixedFlow;
            r.fixedFlow = true;
        } else {
            if (!rule)
                r.flags.set(SectionFlag::UnknownBuilding);
            // Extra flow is added after simultaneity, so the formula never reduces it: a design
            // flow of 0.542 l/s plus 0.2 l/s extra gives 0.742 l/s.
            r.flow = (rule ? DesignFlow(*rule, r.sumQn, r.largestQn) : r.sumQn) + r.extraFlow;
        }
        SizeSection(s, project, out.viscosity, catalogue, r);
        const int p = out.tree.parent[static_cast<std::size_t>(i)];
        // Parents precede children in the order, so the parent's head is final here; each head
        // sums rise and losses from the connection to the section's downstream end.
        r.head = (i == out.tree.root ? 0.0 : out.sections[static_cast<std::size_t>(p)].head) + s.rise + r.dh;
    }

    out.critical = FindCriticalOutlet(project, typeOf, out);
    // The balance needs both a critical outlet and a supply pressure; otherwise supply stays
    // empty.
    if (out.critical && project.supplyPressure) {
        SupplyBalance supply;
        supply.availableMPa = *project.supplyPressure;
        supply.availableM = supply.availableMPa * kMetresPerMPa;
        // A negative reserve means the connection pressure falls short of what the critical outlet
        // needs.
        supply.reserveM = supply.availableM - out.critical->headM;
        supply.sufficient = supply.reserveM >= 0;
        out.supply = supply;
    }
    return out;
}

ProjectResult CalculateProject(const Project &project, const CatalogueLoad &catalogue)
{
    // Builds a series index over the loaded catalogue for this one calculation.
    return CalculateProject(project, SeriesIndex(catalogue, u'.'));
}

// ---------------------------------------------------------------- outputs

QByteArray ProjectResultJson(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue)
{
    const auto &sections = project.sections;
    const auto idOf = [&](int i) { return JsonString(sections[static_cast<std::size_t>(i)].id); };
    QByteArray out;
    // The per-section size is only a capacity guess; the array still grows as needed.
    out.reserve(static_cast<qsizetype>(sections.size()) * 640 + 512);
    out += "{\n  \"nu_m2s\": " + JsonNumber(result.viscosity) + ",\n  \"sections\": [";
    // Uses the shorter list, so a result whose section count differs from the project's cannot
    // index past either.
    const std::size_t n = std::min(sections.size(), result.sections.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Section &s = sections[i];
        const SectionResult &r = result.sections[i];
        // Pipe values are null for unsized sections, while sums, flows and losses are always
        // written as numbers.
        const auto pipe = [&](double value) { return r.sized() ? JsonNumber(value) : QByteArray("null"); };
        QByteArray flags;
        for (const SectionFlag f : kSectionFlags) {
            if (r.flags.has(f))
                flags += (flags.isEmpty() ? "\"" : ", \"") + SectionFlagName(f).toLatin1() + '"';
        }
        out += i == 0 ? "\n" : ",\n";
        out += "    {\"id\": " + JsonString(s.id) + ", \"name\": " + JsonString(s.name) +
            ", \"parent\": " + (s.parent ? JsonString(*s.parent) : QByteArray("null")) +
            ",\n     \"sum_qn_ls\": " + JsonNumber(r.sumQn) + ", \"flow_ls\": " + JsonNumber(r.flow) +
            ", \"dz_mm\": " + pipe(r.dz) + ", \"dw_mm\": " + pipe(r.dw) + ", \"catalogue_no\": " +
            (r.sized() ? JsonString(catalogue.rtab[r.record].Nrkat.str()) : QByteArray("null")) +
            ",\n     \"v_ms\": " + pipe(r.velocity) + ", \"re\": " + pipe(r.reynolds) +
            ", \"lambda\": " + pipe(r.lambda) + ", \"i_permille\": " + pipe(r.unitLoss) +
            ",\n     \"h_lin_m\": " + JsonNumber(r.hLin) + ", \"h_local_m\": " + JsonNumber(r.hLocal) +
            ", \"dh_m\": " + JsonNumber(r.dh) +
            ", \"head_m\": " + (r.flags.has(SectionFlag::Detached) ? QByteArray("null") : JsonNumber(r.head)) +
            ", \"flags\": [" + flags + "]}";
    }
    // An empty list closes on the same line; otherwise the closing bracket gets its own line.
    out += n == 0 ? "],\n  \"critical\": " : "\n  ],\n  \"critical\": ";
    if (result.critical) {
        const CriticalOutlet &c = *result.critical;
        QByteArray path;
        for (const int i : c.path)
            path += (path.isEmpty() ? "" : ", ") + idOf(i);
        out += "{\"section\": " + idOf(c.section) + ", \"outlet\": " + JsonString(c.outlet) + ", \"path\": [" + path +
            "],\n    \"required_head_m\": " + JsonNumber(c.headM) + ", \"required_kpa\": " + JsonNumber(c.kPa) +
            ", \"required_mpa\": " + JsonNumber(c.MPa) + "}";
    } else {
        out += "null";
    }
    out += ",\n  \"supply\": ";
    if (result.supply) {
        out += "{\"available_mpa\": " + JsonNumber(result.supply->availableMPa) +
            ", \"reserve_m\": " + JsonNumber(result.supply->reserveM) +
            ", \"sufficient\": " + (result.supply->sufficient ? "true" : "false") + "}";
    } else {
        out += "null";
    }
    out += "\n}\n";
    return out;
}

QString ProjectCsvHeader()
{
    return t::kCsvHeader;
}

QStringList ProjectCsvFields(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue,
                             int index, QChar decimalSeparator)
{
    // index must be valid in both project.sections and result.sections; it is not checked here.
    const Section &s = project.sections[static_cast<std::size_t>(index)];
    const SectionResult &r = result.sections[static_cast<std::size_t>(index)];
    const auto number = [&](double value) { return FormatGeneral(value, decimalSeparator); };
    const auto pipe = [&](double value) { return r.sized() ? number(value) : QString(); };
    return {s.id,
            s.parent.value_or(QString()),
            s.name,
            s.series,
            number(r.sumQn),
            number(r.flow),
            pipe(r.dz),
            pipe(r.dw),
            r.sized() ? catalogue.rtab[r.record].Nrkat.str() : QString(),
            pipe(r.velocity),
            pipe(r.reynolds),
            pipe(r.lambda),
            pipe(r.unitLoss),
            number(r.hLin),
            number(r.hLocal),
            number(r.dh),
            r.flags.has(SectionFlag::Detached) ? QString() : number(r.head),
            FlagsText(r.flags, QStringLiteral(", "))};
}

QByteArray ProjectCsvBytes(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue,
                           QChar decimalSeparator)
{
    QStringList lines{ProjectCsvHeader()};
    // Fields are joined with ';', which CsvField quotes when needed, so a comma decimal separator
    // needs no quoting.
    const int n = static_cast<int>(std::min(project.sections.size(), result.sections.size()));
    for (int i = 0; i < n; ++i) {
        QStringList fields = ProjectCsvFields(project, result, catalogue, i, decimalSeparator);
        for (QString &field : fields)
            field = CsvField(field);
        lines << fields.join(u';');
    }
    return TextBytes(lines);
}

std::vector<int> SectionDepths(const ProjectTree &tree)
{
    return Depths(tree);
}

QStringList ProjectHeaderLines(const Project &project, const ProjectResult &result, QChar decimalSeparator)
{
    const QChar sep = decimalSeparator;
    QStringList lines;
    lines << t::kReportTitle.arg(project.name);
    if (!project.author.isEmpty())
        lines << t::kReportAuthor.arg(project.author);
    const DesignFlowRule *rule = FindDesignFlowRule(project.building);
    lines << t::kReportBuilding.arg(rule ? rule->name : project.building);
    lines << t::kReportWater.arg(project.water == Water::Cold ? t::kWaterCold : t::kWaterHot,
                                 FormatGeneral(project.temperature, sep), Fixed(result.viscosity * 1e6, 4, sep),
                                 FormatGeneral(kGravity, sep));
    lines << t::kReportVelocityMax.arg(FormatGeneral(project.velocityMax, sep));
    return lines;
}

std::vector<ReportRow> ProjectReportRows(const Project &project, const ProjectResult &result,
                                         const CatalogueLoad &catalogue, QChar decimalSeparator)
{
    const QChar sep = decimalSeparator;
    // Rows come in tree order first, then every detached section in project order at depth 0.
    std::vector<int> listed = result.tree.order;
    for (std::size_t i = 0; i < result.sections.size(); ++i) {
        if (result.sections[i].flags.has(SectionFlag::Detached))
            listed.push_back(static_cast<int>(i));
    }
    const std::vector<int> depth = Depths(result.tree);
    std::vector<ReportRow> rows;
    rows.reserve(listed.size());
    for (const int i : listed) {
        const Section &s = project.sections[static_cast<std::size_t>(i)];
        const SectionResult &r = result.sections[static_cast<std::size_t>(i)];
        const bool detached = r.flags.has(SectionFlag::Detached);
        rows.push_back(
            {i,
             detached ? 0 : depth[static_cast<std::size_t>(i)],
             {s.name, Fixed(r.sumQn, 3, sep), Fixed(r.flow, 3, sep),
              r.sized() ? OverviewDiameters(catalogue.rtab[r.record], sep) : QString(),
              r.sized() ? Fixed(r.velocity, 2, sep) : QString(), r.sized() ? Fixed(r.unitLoss, 2, sep) : QString(),
              Fixed(s.length, 2, sep), Fixed(r.dh, 3, sep), detached ? QString() : Fixed(r.head, 2, sep),
              FlagsText(r.flags, QStringLiteral(", "))}});
    }
    return rows;
}

QStringList ProjectBalanceLines(const Project &project, const ProjectResult &result, QChar decimalSeparator)
{
    const QChar sep = decimalSeparator;
    const auto &sections = project.sections;
    QStringList lines;
    if (!result.critical) {
        lines << t::kReportNoCritical;
    } else {
        const CriticalOutlet &c = *result.critical;
        lines << t::kReportCriticalTitle.arg(c.outlet, sections[static_cast<std::size_t>(c.section)].name);
        for (const int i : c.path) {
            const Section &s = sections[static_cast<std::size_t>(i)];
            const SectionResult &r = result.sections[static_cast<std::size_t>(i)];
            // Each path line shows a section's rise, its loss, their sum and the head at its
            // downstream end, so the last line's head is the one RequiredHead started from.
            lines << t::kReportPathLine.arg(s.name, Fixed(s.rise, 2, sep), Fixed(r.dh, 3, sep),
                                            Fixed(s.rise + r.dh, 3, sep), Fixed(r.head, 3, sep));
        }
        lines << t::kReportPMin.arg(FormatGeneral(c.pMin, sep), Fixed(c.pMin * kMetresPerMPa, 3, sep));
        if (project.meterLoss != 0)
            lines << t::kReportMeter.arg(Fixed(project.meterLoss, 3, sep));
        lines << t::kReportRequired.arg(Fixed(c.headM, 2, sep), Fixed(c.kPa, 1, sep), Fixed(c.MPa, 3, sep));
    }
    if (result.supply) {
        const SupplyBalance &s = *result.supply;
        // The chosen wording tells surplus from shortfall, so only the reserve's magnitude is
        // printed.
        lines << (s.sufficient ? t::kReportSupplySufficient : t::kReportSupplyShort)
                     .arg(FormatGeneral(s.availableMPa, sep), Fixed(s.availableM, 2, sep),
                          Fixed(std::abs(s.reserveM), 2, sep));
    } else if (!project.supplyPressure) {
        lines << t::kReportNoSupply;
    }
    return lines;
}

QString ProjectTextReport(const Project &project, const ProjectResult &result, const CatalogueLoad &catalogue,
                          QChar decimalSeparator)
{
    QStringList lines = ProjectHeaderLines(project, result, decimalSeparator);
    lines << QString();

    // The section table in tree order, names indented by depth, then the
    // detached sections.
    std::vector<QStringList> rows;
    QStringList header;
    for (const char16_t *column : t::kReportColumns)
        header << QString::fromUtf16(column);
    rows.push_back(header);
    for (ReportRow &row : ProjectReportRows(project, result, catalogue, decimalSeparator)) {
        // Indents the name two spaces per depth level before the widths are measured.
        row.cells[0].prepend(QString(2 * qsizetype{row.depth}, u' '));
        rows.push_back(std::move(row.cells));
    }
    // Each column's width is its longest cell, the header included.
    std::vector<qsizetype> widths(header.size(), 0);
    for (const QStringList &row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c)
            widths[static_cast<std::size_t>(c)] = std::max(widths[static_cast<std::size_t>(c)], row[c].size());
    }
    for (const QStringList &row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const qsizetype w = widths[static_cast<std::size_t>(c)];
            // Names and remarks to the left, numbers to the right.
            const bool left = c == 0 || c == row.size() - 1;
            if (c > 0)
                line += QStringLiteral("  ");
            // The remarks column gets no padding since nothing follows it.
            line += left ? row[c].leftJustified(c == row.size() - 1 ? 0 : w) : row[c].rightJustified(w);
        }
        // Removes padding left behind when the trailing cells are empty, such as a section with no
        // remarks.
        while (line.endsWith(u' '))
            line.chop(1);
        lines << line;
    }
    lines << QString();
    lines << ProjectBalanceLines(project, result, decimalSeparator);
    return lines.join(u'\n') + u'\n';
}

}  // namespace korvena::project
