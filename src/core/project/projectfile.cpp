// Reading the project file checks each value where it is read and keeps the
// first fault with its place; the tree (ids, parents, the one root, cycles)
// is checked once every section is read. Writing is done by hand rather than
// through QJsonDocument, which would sort the keys: the file keeps the order
// a person reads (the project, its outlet types, then the sections).
#include "core/project/projectfile.h"

#include "core/catalogue/catalogue.h"
#include "core/io/savefile.h"
#include "core/io/userfiles.h"
#include "core/limits.h"
#include "core/project/outlets.h"
#include "core/sizing/seriesindex.h"
#include "core/text/excerpt.h"
#include "core/texts.h"

#include <QChar>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace korvena::project {
namespace {

namespace t = texts::project;

// The file's keys, each written once.
constexpr QLatin1StringView kFormat("format");
// The reader and the writer share these keys, so renaming one here changes both the files read and
// the files written.
constexpr QLatin1StringView kVersion("version");
constexpr QLatin1StringView kName("name");
constexpr QLatin1StringView kAuthor("author");
constexpr QLatin1StringView kNotes("notes");
constexpr QLatin1StringView kCatalogue("catalogue");
constexpr QLatin1StringView kBuilding("building");
constexpr QLatin1StringView kWater("water");
constexpr QLatin1StringView kTemperature("temperature_c");
constexpr QLatin1StringView kVelocityMax("velocity_max_ms");
constexpr QLatin1StringView kSupplyPressure("supply_pressure_mpa");
constexpr QLatin1StringView kMeterLoss("meter_loss_m");
constexpr QLatin1StringView kOutletTypes("outlet_types");
constexpr QLatin1StringView kQCold("q_cold_ls");
constexpr QLatin1StringView kQHot("q_hot_ls");
constexpr QLatin1StringView kPMin("p_min_mpa");
constexpr QLatin1StringView kSections("sections");
constexpr QLatin1StringView kId("id");
constexpr QLatin1StringView kParent("parent");
constexpr QLatin1StringView kSeries("series");
constexpr QLatin1StringView kDiameter("diameter");
constexpr QLatin1StringView kLength("length_m");
constexpr QLatin1StringView kRise("rise_m");
constexpr QLatin1StringView kZeta("zeta");
constexpr QLatin1StringView kLocalPercent("local_percent");
constexpr QLatin1StringView kOutlets("outlets");
constexpr QLatin1StringView kType("type");
constexpr QLatin1StringView kCount("count");
constexpr QLatin1StringView kExtraFlow("extra_flow_ls");
constexpr QLatin1StringView kFixedFlow("flow_ls");

// A section writes this word instead of a number for an automatic diameter; the reader takes it,
// or a missing key, as no chosen diameter.
const QString kAuto = QStringLiteral("auto");
const QString kCold = QStringLiteral("cold");
const QString kHot = QStringLiteral("hot");

/// A number as the file writes it, also in messages: the shortest text that
/// reads back as the same double.
QByteArray NumberBytes(double value)
{
    if (value == 0)
        return "0";  // -0 too: the reader takes "-0" for the integer 0
    // FloatingPointShortest gives the fewest digits that read back as the same double, so 0.1 is
    // written as "0.1".
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
}

QString NumberText(double value)
{
    return QString::fromLatin1(NumberBytes(value));
}

/// "<place>, <place>: <reason>"; the places that are empty are left out.
QString AtPlace(const QStringList &places, const QString &reason)
{
    // Empty places are dropped, so a reader with no place of its own still yields a message that
    // starts with the key's place; with no named place at all the reason stands alone.
    QStringList named;
    for (const QString &p : places)
        if (!p.isEmpty())
            named << p;
    return named.isEmpty() ? reason : t::kWhereReason.arg(named.join(QStringLiteral(", ")), reason);
}

QString SectionPlace(const QString &id, qsizetype index)
{
    // A section without an id is named by its position counted from 1, so the first entry of the
    // list reads as 1, not 0.
    return id.isEmpty() ? t::kAtSectionNo.arg(index + 1) : t::kAtSection.arg(Excerpt(id));
}

QString KeyPlace(QLatin1StringView key)
{
    return t::kAtKey.arg(key);
}

/// What a number must be.
enum class Range { Finite, NonNegative, Positive, Temperature };

/// The values of one JSON object read with their checks. The first fault is
/// kept with its place (the object's places and the key); reads after it
/// give defaults and change nothing.
class Fields {
public:
    // `fault` points at a string its owner keeps; every Fields made for one file shares it, so a
    // fault found in any object stops the reads in all the others.
    Fields(QJsonObject object, QStringList places, QString *fault)
        : m_object(std::move(object)), m_places(std::move(places)), m_fault(fault)
    {}

    // A non-empty shared fault means a read here, or in another Fields on the same string, has
    // already failed.
    bool failed() const { return !m_fault->isEmpty(); }
    const QJsonObject &object() const { return m_object; }
    bool has(QLatin1StringView key) const { return m_object.contains(key); }
    const QStringList &places() const { return m_places; }

    // Only the first fault is recorded; later calls return at once, so the message always names
    // the earliest problem in reading order.
    void fail(QLatin1StringView key, const QString &reason)
    {
        if (failed())
            return;
        QStringList places = m_places;
        places << KeyPlace(key);
        *m_fault = AtPlace(places, reason);
    }

    /// A text; `fallback` when the key is missing (a fault when `required`).
    QString text(QLatin1StringView key, const QString &fallback = {}, bool required = false)
    {
        const std::optional<QJsonValue> v = value(key, required, &QJsonValue::isString, t::kNotText);
        return v ? v->toString() : fallback;
    }

    double number(QLatin1StringView key, double fallback, Range range, bool required = false)
    {
        // A value of the wrong kind or out of range gives `fallback`; value() or inRange records
        // the fault before that happens.
        const std::optional<QJsonValue> v = value(key, required, &QJsonValue::isDouble, t::kNotNumber);
        return v && inRange(key, v->toDouble(), range) ? v->toDouble() : fallback;
    }

    /// A number or null (none); none also when the key is missing.
    std::optional<double> numberOrNull(QLatin1StringView key, Range range)
    {
        // Only an explicit null is caught here; a missing key gives Undefined, passes this test
        // and becomes none in value() without a fault, as `required` is false.
        if (m_object.value(key).isNull())
            return std::nullopt;
        const std::optional<QJsonValue> v = value(key, false, &QJsonValue::isDouble, t::kNotNumberOrNull);
        if (v && inRange(key, v->toDouble(), range))
            return v->toDouble();
        return std::nullopt;
    }

    /// A whole number from 0 up to the largest int.
    int count(QLatin1StringView key)
    {
        // number() already refuses missing, negative and non-finite values; this adds the
        // whole-number and int checks. For example, 2.5 fails the floor test, 3e9 fails kMax and 4
        // gives 4. After an earlier fault number() returns 0, which passes both tests.
        constexpr int kMax = std::numeric_limits<int>::max();
        const double d = number(key, 0, Range::NonNegative, true);
        if (d != std::floor(d) || d > kMax) {
            fail(key, t::kNotCount.arg(NumberText(d)).arg(kMax));
            return 0;
        }
        return static_cast<int>(d);
    }

    /// A list; empty when the key is missing.
    QJsonArray list(QLatin1StringView key)
    {
        // A missing list gives an empty array without a fault, so a file without outlet_types or
        // sections reads as having none.
        const std::optional<QJsonValue> v = value(key, false, &QJsonValue::isArray, t::kNotList);
        return v ? v->toArray() : QJsonArray();
    }

private:
    /// The value at `key` when it is there and of the kind `is` accepts;
    /// none otherwise, with a fault: `wrongKind`, or for a missing key only
    /// when it is `required`.
    std::optional<QJsonValue> value(QLatin1StringView key, bool required, bool (QJsonValue::*is)() const,
                                    const QString &wrongKind)
    {
        // A missing key gives Undefined, which differs from an explicit null; a null therefore
        // reaches the kind test below and is refused as the wrong kind.
        QJsonValue v = m_object.value(key);
        if (v.isUndefined()) {
            if (required)
                fail(key, t::kMissing);
            return std::nullopt;
        }
        // `is` is a pointer to a QJsonValue predicate such as isString or isDouble, called on v
        // through the .* operator.
        if (!(v.*is)()) {
            fail(key, wrongKind);
            return std::nullopt;
        }
        return v;
    }

    bool inRange(QLatin1StringView key, double d, Range range)
    {
        // The text of d is made first so that each case can quote the value that was read in its
        // message.
        const QString value = NumberText(d);
        switch (range) {
        case Range::Finite:
            if (std::isfinite(d))
                return true;
            fail(key, t::kNotFinite.arg(value));
            return false;
        case Range::NonNegative:
            if (std::isfinite(d) && d >= 0)
                return true;
            fail(key, t::kNotNonNegative.arg(value));
            return false;
        case Range::Positive:
            if (std::isfinite(d) && d > 0)
                return true;
            fail(key, t::kNotPositive.arg(value));
            return false;
        // Unlike the other ranges there is no isfinite test here; a NaN still fails, since every
        // comparison with NaN is false.
        case Range::Temperature:
            if (d >= kTemperatureMin && d <= kTemperatureMax)
                return true;
            fail(key, t::kBadTemperature.arg(value).arg(kTemperatureMin).arg(kTemperatureMax));
            return false;
        }
        return false;
    }

    QJsonObject m_object;
    QStringList m_places;
    QString *m_fault;
};

/// Line and column (1-based, in characters) of the byte at `offset`.
std::pair<qsizetype, qsizetype> LineAndColumn(QByteArrayView bytes, qsizetype offset)
{
    // Clamping keeps the loop inside `bytes` whatever offset the parser reports.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    qsizetype line = 1;
    qsizetype column = 1;
    // Each byte that is not a UTF-8 continuation byte (10xxxxxx) starts a character. For example,
    // an error after "aé" (bytes 61 C3 A9) is at column 3: the first two bytes each add one, and
    // A9 adds nothing.
    for (qsizetype i = 0; i < offset; ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++column;  // a UTF-8 continuation byte is part of the character before
        }
    }
    return {line, column};
}

class ProjectReader {
public:
    Result<Project> read(QByteArrayView bytes)
    {
        // The size is checked before parsing, so an oversized input is refused without a document
        // ever being built.
        if (bytes.size() > kProjectFileMax)
            return Fail(t::kTooBig.arg(kProjectFileMax));
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
        if (error.error != QJsonParseError::NoError) {
            const auto [line, column] = LineAndColumn(bytes, error.offset);
            return Fail(t::kNotJson.arg(line).arg(column));
        }
        if (!document.isObject())
            return Fail(t::kNotObject);
        Fields top(document.object(), {}, &m_fault);
        // The format is compared before any other key, so a file of another kind is refused for
        // that reason alone; toString of a missing or non-text value gives an empty string.
        if (top.object().value(kFormat).toString() != kProjectFormat)
            return Fail(AtPlace({KeyPlace(kFormat)}, t::kOtherFormat.arg(kProjectFormat)));
        // The version is read on its own and ends the read at once on a fault, so a file of a
        // newer version is refused for that reason rather than for a key read after it.
        if (!version(top))
            return Fail(m_fault);
        // These three run even after a fault; every read then gives its default and records
        // nothing, and the single check after them returns the first fault.
        settings(top);
        outletTypes(top);
        sections(top);
        if (!m_fault.isEmpty())
            return Fail(m_fault);
        // The tree is checked only once every section has been read cleanly, since it resolves
        // parents through the ids gathered in m_indexOf.
        if (!tree())
            return Fail(m_fault);
        return std::move(m_project);
    }

private:
    bool version(Fields &top)
    {
        const double v = top.number(kVersion, 0, Range::Finite, true);
        if (top.failed())
            return false;
        // Zero, negative and fractional versions are refused as bad; a whole version above
        // kProjectFormatVersion is refused as newer.
        if (v < 1 || v != std::floor(v))
            top.fail(kVersion, t::kBadVersion.arg(NumberText(v)));
        else if (v > kProjectFormatVersion)
            top.fail(kVersion, t::kNewerVersion.arg(NumberText(v)).arg(kProjectFormatVersion));
        return !top.failed();
    }

    void settings(Fields &top)
    {
        Project &p = m_project;
        p.name = top.text(kName);
        p.author = top.text(kAuthor);
        p.notes = top.text(kNotes);
        p.catalogue = top.text(kCatalogue);
        // A missing building keeps the kind the Project already holds. The rule lookup runs only
        // while nothing has failed, and its message lists every known kind.
        p.building = top.text(kBuilding, p.building);
        if (!top.failed() && !FindDesignFlowRule(p.building)) {
            QStringList known;
            for (const DesignFlowRule &rule : DesignFlowRules())
                known << rule.kind;
            top.fail(kBuilding, t::kBadBuilding.arg(Excerpt(p.building), known.join(QStringLiteral(", "))));
        }
        // A missing water key means cold; any text other than the two words is a fault.
        const QString water = top.text(kWater, kCold);
        if (water == kCold || water == kHot)
            p.water = water == kCold ? Water::Cold : Water::Hot;
        else
            top.fail(kWater, t::kBadWater.arg(Excerpt(water)));
        // A missing temperature, velocity limit or meter loss keeps the Project's own value.
        p.temperature = top.number(kTemperature, p.temperature, Range::Temperature);
        p.velocityMax = top.number(kVelocityMax, p.velocityMax, Range::Positive);
        // The supply pressure stays none when the key is absent or null; a negative value is a
        // fault.
        p.supplyPressure = top.numberOrNull(kSupplyPressure, Range::NonNegative);
        p.meterLoss = top.number(kMeterLoss, p.meterLoss, Range::NonNegative);
    }

    /// The object at list entry `value`, or a fault at `places`.
    std::optional<Fields> entry(const QJsonValue &value, const QStringList &places)
    {
        // No Fields exists yet for a list entry that is not an object, so the fault is recorded
        // here directly; the guard keeps any earlier fault.
        if (!value.isObject()) {
            if (m_fault.isEmpty())
                m_fault = AtPlace(places, t::kNotEntryObject);
            return std::nullopt;
        }
        return Fields(value.toObject(), places, &m_fault);
    }

    void outletTypes(Fields &top)
    {
        const QJsonArray list = top.list(kOutletTypes);
        QSet<QString> names;
        // The loop stops at the first fault, whether it arose in this list or before it.
        for (qsizetype i = 0; i < list.size() && m_fault.isEmpty(); ++i) {
            std::optional<Fields> f = entry(list.at(i), {t::kAtOutletType.arg(i + 1)});
            if (!f)
                return;
            OutletType type;
            type.name = f->text(kName, {}, true);
            if (!f->failed() && type.name.isEmpty())
                f->fail(kName, t::kEmptyOutletTypeName);
            if (!f->failed() && names.contains(type.name))
                f->fail(kName, t::kDuplicateOutletType.arg(Excerpt(type.name)));
            // Inserting a duplicate name again changes nothing, as the set already holds it.
            names.insert(type.name);
            type.qCold = f->number(kQCold, 0, Range::NonNegative);
            type.qHot = f->number(kQHot, 0, Range::NonNegative);
            type.pMin = f->number(kPMin, 0, Range::NonNegative);
            // The type is kept even after a fault; read() then refuses the whole file, so a partly
            // read type is never returned.
            m_project.outletTypes.push_back(std::move(type));
        }
        // m_knownTypes gathers the types EffectiveOutletTypes gives for the project. outletTypes
        // must therefore run before sections, whose outlets are checked against this set.
        for (const OutletType &type : EffectiveOutletTypes(m_project))
            m_knownTypes.insert(type.name);
    }

    void sections(Fields &top)
    {
        const QJsonArray list = top.list(kSections);
        // Once this fault is recorded, the loop below reads no section, as its condition tests
        // m_fault; the reserve is capped so an oversized list never reserves past the limit.
        if (list.size() > kProjectSectionsMax)
            top.fail(kSections, t::kTooManySections.arg(kProjectSectionsMax));
        m_project.sections.reserve(static_cast<std::size_t>(std::min<qsizetype>(list.size(), kProjectSectionsMax)));
        for (qsizetype i = 0; i < list.size() && m_fault.isEmpty(); ++i) {
            const QJsonValue value = list.at(i);
            // The id is peeked before the entry is checked so that the place of any fault can be
            // named; a non-object entry or a non-text id gives an empty id, and the place falls
            // back to the position.
            const QString id = value.toObject().value(kId).toString();
            std::optional<Fields> f = entry(value, {SectionPlace(id, i)});
            if (!f)
                return;
            section(*f, i);
        }
    }

    void section(Fields &f, qsizetype index)
    {
        Section s;
        // A missing or empty id is a fault; a repeated one is a fault naming the earlier position
        // counted from 1.
        s.id = f.text(kId, {}, true);
        if (!f.failed() && s.id.isEmpty())
            f.fail(kId, t::kEmptyId);
        // Only the first section of an id enters m_indexOf, the map that tree() resolves parents
        // with.
        if (!f.failed()) {
            const auto it = m_indexOf.constFind(s.id);
            if (it != m_indexOf.constEnd())
                f.fail(kId, t::kDuplicateId.arg(Excerpt(s.id)).arg(*it + 1));
            else
                m_indexOf.insert(s.id, index);
        }
        // The parent is read by hand because a null and a missing key both mean a root, while
        // Fields::text would refuse a null as the wrong kind.
        const QJsonValue parent = f.object().value(kParent);
        if (parent.isString())
            s.parent = parent.toString();
        else if (!parent.isNull() && !parent.isUndefined())
            f.fail(kParent, t::kNotTextOrNull);
        s.name = f.text(kName);
        s.series = f.text(kSeries);
        // A number is a chosen Dz and must be positive. The text "auto" or a missing key leaves
        // the diameter unset for automatic sizing. Any other value, null or other text included,
        // is refused.
        const QJsonValue diameter = f.object().value(kDiameter);
        if (diameter.isDouble())
            s.diameter = f.number(kDiameter, 0, Range::Positive);
        else if (!diameter.isUndefined() && diameter.toString() != kAuto)
            f.fail(kDiameter, t::kBadDiameter);
        s.length = f.number(kLength, 0, Range::NonNegative);
        s.rise = f.number(kRise, 0, Range::Finite);
        // Both keys together are a fault. The percent is still read below and takes precedence,
        // but the file is then refused.
        if (f.has(kZeta) && f.has(kLocalPercent))
            f.fail(kLocalPercent, t::kBothLocalLosses);
        if (f.has(kLocalPercent))
            s.local = {LocalLossKind::Percent, f.number(kLocalPercent, 0, Range::NonNegative)};
        else
            s.local = {LocalLossKind::Zeta, f.number(kZeta, 0, Range::NonNegative)};
        const QJsonArray outlets = f.list(kOutlets);
        for (qsizetype i = 0; i < outlets.size() && !f.failed(); ++i) {
            // An outlet's place adds its position, counted from 1, to its section's place.
            std::optional<Fields> o = entry(outlets.at(i), f.places() + QStringList{t::kAtOutlet.arg(i + 1)});
            if (!o)
                return;
            OutletCount outlet;
            outlet.type = o->text(kType, {}, true);
            // An outlet must name a type known before the sections were read, so the reader
            // refuses a file with an unknown type instead of passing it on.
            if (!o->failed() && !m_knownTypes.contains(outlet.type))
                o->fail(kType, t::kUnknownOutletType.arg(Excerpt(outlet.type)));
            outlet.count = o->count(kCount);
            s.outlets.push_back(std::move(outlet));
        }
        s.extraFlow = f.number(kExtraFlow, 0, Range::NonNegative);
        // A fixed flow stays none when the key is absent or null.
        s.fixedFlow = f.numberOrNull(kFixedFlow, Range::NonNegative);
        m_project.sections.push_back(std::move(s));
    }

    /// One root, every parent known, every section reached from the root.
    bool tree()
    {
        // failAt records the fault at section n's parent key and returns false, so each check
        // below can end tree() in one statement.
        const std::vector<Section> &sections = m_project.sections;
        const auto failAt = [&](std::size_t n, QLatin1StringView key, const QString &reason) {
            m_fault = AtPlace({SectionPlace(sections[n].id, static_cast<qsizetype>(n)), KeyPlace(key)}, reason);
            return false;
        };
        std::optional<std::size_t> root;
        std::vector<std::vector<std::size_t>> children(sections.size());
        for (std::size_t n = 0; n < sections.size(); ++n) {
            const std::optional<QString> &parent = sections[n].parent;
            // The first section without a parent becomes the root; a second one is refused, and
            // the message names the first.
            if (!parent) {
                if (root)
                    return failAt(n, kParent, t::kSecondRoot.arg(Excerpt(sections[*root].id)));
                root = n;
                continue;
            }
            // Parents resolve through m_indexOf, so a parent that names a repeated id would link
            // to the first section holding it.
            const auto it = m_indexOf.constFind(*parent);
            if (it == m_indexOf.constEnd())
                return failAt(n, kParent, t::kUnknownParent.arg(Excerpt(*parent)));
            children[static_cast<std::size_t>(*it)].push_back(n);
        }
        // An empty section list also ends here, as it has no root.
        if (!root) {
            m_fault = AtPlace({KeyPlace(kSections)}, t::kNoRoot);
            return false;
        }
        // Every section not reached from the root hangs on a cycle of
        // parents: the first one's chain of parents runs into that cycle.
        std::vector<char> reached(sections.size(), 0);
        std::vector<std::size_t> todo{*root};
        reached[*root] = 1;
        // Each section has at most one parent, so each child is pushed once. A section on a cycle
        // is never reached, because the root's chain of parents ends.
        while (!todo.empty()) {
            const std::size_t n = todo.back();
            todo.pop_back();
            for (const std::size_t c : children[n]) {
                reached[c] = 1;
                todo.push_back(c);
            }
        }
        // Every unreached section has a parent, as the only parentless section is the root.
        // Following the parents from the first unreached one until a section repeats finds a
        // section on the cycle. For example, A to B to C to B marks A, B and C, meets B again and
        // reports the fault at B.
        for (std::size_t n = 0; n < sections.size(); ++n) {
            if (reached[n])
                continue;
            std::vector<char> seen(sections.size(), 0);
            std::size_t at = n;
            while (!seen[at]) {
                seen[at] = 1;
                at = static_cast<std::size_t>(m_indexOf.value(*sections[at].parent));
            }
            return failAt(at, kParent, t::kCycle);
        }
        return true;
    }

    Project m_project;
    QString m_fault;
    QSet<QString> m_knownTypes;
    QHash<QString, qsizetype> m_indexOf;  ///< id -> place in "sections"
};

// Writing.

/// A JSON string, escaped as QJsonDocument escapes it: the quote, the
/// backslash, control characters and a lone surrogate (as \uXXXX, which
/// reads back as the same lone surrogate); the rest as UTF-8.
QByteArray TextBytes(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 2);
    escaped += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair) {
            escaped += c;
            escaped += text[++i];
        } else if (c == u'"' || c == u'\\') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\n') {
            escaped += u"\\n";
        } else if (c == u'\r') {
            escaped += u"\\r";
        } else if (c == u'\t') {
            escaped += u"\\t";
        } else if (c.unicode() < 0x20 || c.isSurrogate()) {
            escaped += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            escaped += c;
        }
    }
    escaped += u'"';
    // toUtf8 runs after escaping, so no lone surrogate is left for it to encode.
    return escaped.toUtf8();
}

QByteArray OptionalNumberBytes(const std::optional<double> &value)
{
    // None is written as the JSON null, which numberOrNull reads back as none.
    return value ? NumberBytes(*value) : QByteArrayLiteral("null");
}

using Members = std::vector<std::pair<QLatin1StringView, QByteArray>>;

QByteArray Indent(int level)
{
    // Two spaces a level; level 2, for example, gives four spaces.
    return QByteArray(2 * qsizetype{level}, ' ');
}

/// An object at nesting `level`: one member a line, or all on one line.
QByteArray ObjectBytes(const Members &members, int level, bool oneLine)
{
    // Keys are copied without escaping. With oneLine, members {a: 1, b: 2} give { "a": 1, "b": 2
    // }; otherwise each member is on its own line indented at level + 1, and the closing brace
    // sits at `level`.
    QByteArray out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += i == 0 ? "" : ",";
        out += oneLine ? QByteArray(" ") : "\n" + Indent(level + 1);
        out += '"' + QByteArray(members[i].first.data(), members[i].first.size()) + "\": " + members[i].second;
    }
    out += oneLine ? QByteArray(" }") : "\n" + Indent(level) + "}";
    return out;
}

/// A list at nesting `level`, an item a line.
QByteArray ListBytes(const std::vector<QByteArray> &items, int level)
{
    // An empty list stays on one line as [], so a project without outlet types writes
    // "outlet_types": [].
    if (items.empty())
        return "[]";
    QByteArray out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "\n" : ",\n") + Indent(level + 1) + items[i];
    return out + "\n" + Indent(level) + "]";
}

QByteArray SectionBytes(const Section &s, int level)
{
    std::vector<QByteArray> outlets;
    for (const OutletCount &o : s.outlets)
        outlets.push_back(ObjectBytes({{kType, TextBytes(o.type)}, {kCount, QByteArray::number(o.count)}}, 0, true));
    // Only the local-loss kind in use is written, under its own key, so a file this writes never
    // holds both zeta and local_percent, which the reader would refuse.
    const bool percent = s.local.kind == LocalLossKind::Percent;
    // Sections are written at level 2 inside the list at level 1, so their members indent at level
    // 3 and their outlet list, at level + 1, closes at level 3.
    return ObjectBytes(
        {
            {kId, TextBytes(s.id)},
            {kParent, s.parent ? TextBytes(*s.parent) : QByteArrayLiteral("null")},
            {kName, TextBytes(s.name)},
            {kSeries, TextBytes(s.series)},
            {kDiameter, s.diameter ? NumberBytes(*s.diameter) : TextBytes(kAuto)},
            {kLength, NumberBytes(s.length)},
            {kRise, NumberBytes(s.rise)},
            {percent ? kLocalPercent : kZeta, NumberBytes(s.local.value)},
            {kOutlets, ListBytes(outlets, level + 1)},
            {kExtraFlow, NumberBytes(s.extraFlow)},
            {kFixedFlow, OptionalNumberBytes(s.fixedFlow)},
        },
        level, false);
}

}  // namespace

Result<Project> ParseProject(QByteArrayView bytes)
{
    // A fresh reader for each call: its fault, known types and id map hold for one file only.
    return ProjectReader().read(bytes);
}

QByteArray ProjectFileBytes(const Project &p)
{
    // Only p.outletTypes are written, each as a one-line object with all four keys, zeros
    // included.
    std::vector<QByteArray> types;
    for (const OutletType &type : p.outletTypes)
        types.push_back(ObjectBytes({{kName, TextBytes(type.name)},
                                     {kQCold, NumberBytes(type.qCold)},
                                     {kQHot, NumberBytes(type.qHot)},
                                     {kPMin, NumberBytes(type.pMin)}},
                                    0, true));
    std::vector<QByteArray> sections;
    sections.reserve(p.sections.size());
    for (const Section &s : p.sections)
        sections.push_back(SectionBytes(s, 2));
    // The member order here is the file's order; the newline at the end ends the last line.
    return ObjectBytes(
               {
                   {kFormat, TextBytes(kProjectFormat)},
                   {kVersion, QByteArray::number(kProjectFormatVersion)},
                   {kName, TextBytes(p.name)},
                   {kAuthor, TextBytes(p.author)},
                   {kNotes, TextBytes(p.notes)},
                   {kCatalogue, TextBytes(p.catalogue)},
                   {kBuilding, TextBytes(p.building)},
                   {kWater, TextBytes(p.water == Water::Cold ? kCold : kHot)},
                   {kTemperature, NumberBytes(p.temperature)},
                   {kVelocityMax, NumberBytes(p.velocityMax)},
                   {kSupplyPressure, OptionalNumberBytes(p.supplyPressure)},
                   {kMeterLoss, NumberBytes(p.meterLoss)},
                   {kOutletTypes, ListBytes(types, 1)},
                   {kSections, ListBytes(sections, 1)},
               },
               0, false) +
        '\n';
}

Result<Project> ReadProjectFile(const QString &path)
{
    // ReadUserFile applies the same size limit and its failure is passed on as it is; only a parse
    // fault is wrapped with the path.
    Result<QByteArray> bytes = ReadUserFile(path, kProjectFileMax);
    if (!bytes)
        return bytes.failure();
    Result<Project> project = ParseProject(*bytes);
    if (!project)
        return Fail(t::kFileRefused.arg(path, project.error()));
    return project;
}

Status SaveProjectFile(const QString &path, const Project &project)
{
    return WriteUserFile(path, ProjectFileBytes(project));
}

QString ProjectCataloguePath(const Project &project, const QString &projectFilePath)
{
    // A project that names no catalogue gives an empty path.
    if (project.catalogue.isEmpty())
        return {};
    // A relative catalogue is taken against the project file's folder: /a/b/p.json with ../c.json
    // gives /a/c.json. Without a project path it is only cleaned.
    if (QDir::isAbsolutePath(project.catalogue) || projectFilePath.isEmpty())
        return QDir::cleanPath(project.catalogue);
    return QDir::cleanPath(QFileInfo(projectFilePath).dir().filePath(project.catalogue));
}

Status CheckProjectAgainstCatalogue(const Project &project, const SeriesIndex &index)
{
    // refuse names the section and the key in the same way as the reader's faults.
    const auto refuse = [](const Section &s, std::size_t n, QLatin1StringView key, const QString &reason) {
        return Fail(AtPlace({SectionPlace(s.id, static_cast<qsizetype>(n)), KeyPlace(key)}, reason));
    };
    const auto &rtab = index.catalogue().rtab;
    for (std::size_t n = 0; n < project.sections.size(); ++n) {
        const Section &s = project.sections[n];
        // Every section must name a series, even one with an automatic diameter; the first failing
        // section ends the check.
        if (s.series.isEmpty())
            return refuse(s, n, kSeries, t::kNoSeries);
        const int entry = index.findEntry(s.series);
        if (entry < 0)
            return refuse(s, n, kSeries, t::kSeriesNotInCatalogue.arg(Excerpt(s.series)));
        // An automatic diameter needs only the series.
        if (!s.diameter)
            continue;
        const std::vector<int> &records = index.series(entry).records.records;
        QStringList listed;
        bool found = false;
        // The whole series is listed even after a match, so the message can name every Dz on
        // offer; the match is exact equality of doubles.
        for (const int r : records) {
            const double dz = rtab[static_cast<std::size_t>(r)].Dz;
            found = found || dz == *s.diameter;
            listed << NumberText(dz);
        }
        if (!found)
            return refuse(s, n, kDiameter,
                          t::kDiameterNotInSeries.arg(Excerpt(s.series), NumberText(*s.diameter),
                                                      listed.join(QStringLiteral(", "))));
    }
    return {};
}

Status CheckProjectAgainstCatalogue(const Project &project, const CatalogueLoad &catalogue)
{
    // Indexes the catalogue for this one check; a caller that checks often keeps a SeriesIndex
    // instead.
    return CheckProjectAgainstCatalogue(project, SeriesIndex(catalogue, u'.'));
}

}  // namespace korvena::project
