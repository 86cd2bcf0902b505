// The batch's rows on their bytes. Only rows that reach the calculation take
// this way; a row refused before it (a byte outside the code page, an
// unknown series, a field that fails its check) goes through SizeSection on
// its decoded fields, so that every refusal is worded by the window's own
// rules.
#include "core/sizing/batchrow.h"

#include "core/io/lines.h"
#include "core/limits.h"
#include "core/notepad/tablefile.h"
#include "core/sizing/calculation.h"
#include "core/sizing/precisions.h"
#include "core/sizing/section.h"
#include "core/text/codepage.h"
#include "core/text/numbers.h"
#include "core/texts.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <unordered_map>

namespace korvena {
namespace {

template <class Field> constexpr int kCapacity = std::remove_cvref_t<Field>::kCapacity;
constexpr int kNameCapacity = kCapacity<decltype(Fcis::odcinek)>;
constexpr int kSeriesCapacity = kCapacity<decltype(Fcis::typ_rury)>;
constexpr int kDiameterCapacity = kCapacity<decltype(Fcis::srednica)>;
constexpr int kResultCapacity = kCapacity<decltype(Fcis::strata_jedn)>;

std::string Bytes(const QString &text, qsizetype capacity)
{
    const QByteArray bytes = cp1250::encode(text.left(capacity));
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

std::string_view View(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

/// A number the window parsed and the notepad keeps as typed.
std::optional<double> TypedNumber(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > kInputTextCapacity)
        return std::nullopt;
    return ParseInput(text);
}

/// Writes the fields of a line straight into the output and records where
/// each begins. Every field is cut to its capacity, so a line takes at most
/// TableLineMax() bytes and its CR LF.
class LineWriter {
public:
    LineWriter(QByteArray &out, BatchRow &row) : m_out(out), m_row(row)
    {
        const qsizetype start = m_out.size();
        m_out.resize(start + TableLineMax() + 2);
        m_p = m_out.data() + start;
    }

    /// Starts the next field (the first without a ';' before it).
    LineWriter &field()
    {
        if (m_field > 0)
            *m_p++ = ';';
        m_row.fields[static_cast<std::size_t>(m_field++)] = m_p - m_out.constData();
        return *this;
    }
    LineWriter &field(QByteArrayView bytes, qsizetype capacity)
    {
        field();
        return append(bytes.first(std::min(bytes.size(), capacity)));
    }
    LineWriter &append(QByteArrayView bytes)
    {
        // An empty field may have no data at all: memcpy is not given null.
        if (bytes.isEmpty())
            return *this;
        std::memcpy(m_p, bytes.data(), static_cast<std::size_t>(bytes.size()));
        m_p += bytes.size();
        return *this;
    }
    LineWriter &append(const std::string &bytes)
    {
        return append(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    /// A field of an entry, whose text its capacity bounds.
    LineWriter &text(const QString &text)
    {
        field();
        m_p = cp1250::encodeInto(m_p, text);
        return *this;
    }
    /// A result number as the notepad stores it, in a field of its own:
    /// FormatFixed's text fitted to the field (a scientific text keeps its
    /// exponent, any other is cut).
    LineWriter &result(double value, char separator)
    {
        char text[kFixedBytesMax];
        const qsizetype n = FormatFixed(value, kResultPrecision, separator, text);
        if (n > kResultCapacity && std::memchr(text, 'E', static_cast<std::size_t>(n)))
            return this->text(FitResultText(cp1250::decode(QByteArrayView(text, n)), kResultCapacity));
        return field(QByteArrayView(text, n), kResultCapacity);
    }
    /// Ends the line after its last field.
    void end()
    {
        m_row.fields[kFcisFields] = m_p - m_out.constData();
        *m_p++ = '\r';
        *m_p++ = '\n';
        m_out.resize(m_p - m_out.constData());
    }

private:
    QByteArray &m_out;
    BatchRow &m_row;
    char *m_p = nullptr;
    int m_field = 0;
};

}  // namespace

BatchRowSizer::BatchRowSizer(const SeriesIndex &index)
    : m_index(index), m_separator(cp1250::encode(QString(index.decimalSeparator())).front())
{
    // A text findEntry resolves that the code page cannot hold is never the
    // series of a row whose bytes all stand for characters.
    for (auto it = index.entryTexts().cbegin(); it != index.entryTexts().cend(); ++it) {
        if (cp1250::canEncode(it.key()))
            m_entryOf.emplace(Bytes(it.key(), it.key().size()), it.value());
    }
    const QStringList &entries = index.catalogue().entries;
    std::unordered_map<const IndexedSeries *, std::size_t> seen;
    m_diameters.reserve(static_cast<std::size_t>(entries.size()));
    m_diameterEntries.reserve(static_cast<std::size_t>(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const IndexedSeries &s = index.series(i);
        auto [at, added] = seen.emplace(&s, m_diameters.size());
        if (added) {
            std::vector<std::string> diameters;
            ByteMap diameterEntries;
            for (const QString &d : s.records.diameters)
                diameters.push_back(Bytes(d, kDiameterCapacity));
            for (auto it = s.diameterEntries.cbegin(); it != s.diameterEntries.cend(); ++it) {
                if (cp1250::canEncode(it.key()))
                    diameterEntries.emplace(Bytes(it.key(), it.key().size()), it.value());
            }
            m_diameters.push_back(std::move(diameters));
            m_diameterEntries.push_back(std::move(diameterEntries));
        }
        m_entries.push_back(
            {Bytes(entries[i], kSeriesCapacity), &s, &m_diameters[at->second], &m_diameterEntries[at->second]});
    }
    for (const PipeTexts &p : index.pipeTexts()) {
        m_pipes.push_back({Bytes(p.E_Nrkat, kCapacity<decltype(Fcis::nr_kat)>),
                           Bytes(p.E_Sred, kCapacity<decltype(Fcis::srednice)>),
                           Bytes(FitResultText(p.E_k, kResultCapacity), kResultCapacity)});
    }
}

std::optional<BatchRow> BatchRowSizer::size(QByteArrayView line, bool tooLong, QByteArray &out) const
{
    if (line.endsWith('\r') && !tooLong)
        line.chop(1);
    if (line.isEmpty())
        return std::nullopt;
    std::array<QByteArrayView, 6> f;
    const qsizetype fields = SplitFields(line, f);
    if (tooLong || fields > kFcisFields) {
        BatchRow row = refused(f, tooLong ? RowFault::TooLong : RowFault::TooManyFields, out);
        row.fieldCount = fields;
        return row;
    }

    const QByteArrayView name = f[0], series = f[1], diameter = f[2], length = f[3], flow = f[4], limit = f[5];
    // The six fields read, with the separators between them.
    if (!cp1250::definesAll(line.first(f[5].data() ? f[5].data() + f[5].size() - line.data() : line.size())))
        return throughTexts(f, out);
    const auto entry = m_entryOf.find(View(series));
    if (entry == m_entryOf.end())
        return throughTexts(f, out);
    const Series &s = m_entries[static_cast<std::size_t>(entry->second)];

    // The diameter list's entry, as SeriesIndex::findDiameter finds it.
    static const QByteArray anyDiameter = cp1250::encode(texts::kAnyDiameter);
    int item = -1;
    if (diameter.isEmpty() || diameter == anyDiameter) {
        item = 0;
    } else if (const auto it = s.diameterEntries->find(View(diameter)); it != s.diameterEntries->end()) {
        item = it->second;
    } else if (const std::optional<double> value = ParseInput(diameter)) {
        const auto &values = s.indexed->diameterValues;
        const auto at = std::find(values.begin(), values.end(), value);
        item = at == values.end() ? -1 : static_cast<int>(at - values.begin()) + 1;
    }

    // CheckFields' checks, in its order; a failure is worded by it.
    const std::optional<double> L = TypedNumber(length);
    const std::optional<double> Q = TypedNumber(flow);
    std::optional<double> hmax;
    if (item == 0)
        hmax = TypedNumber(limit);
    if (!L || !Q || *Q > kFlowMax || *Q < kFlowMin || (item == 0 && !hmax) || name.isEmpty())
        return throughTexts(f, out);

    const std::vector<int> &records = s.indexed->records.records;
    const Calculation result =
        DecideSection(m_index.catalogue().rtab, records, item, {*L, *Q, hmax}, false, &s.indexed->plan);
    BatchRow row;
    row.stored = result.obliczone;
    LineWriter w(out, row);
    w.field(name, kNameCapacity).field().append(s.entry);
    if (item >= 0)
        w.field().append((*s.diameters)[static_cast<std::size_t>(item)]);
    else
        w.field(diameter, kDiameterCapacity);
    w.field(length, kInputTextCapacity).field(flow, kInputTextCapacity);
    if (row.stored) {
        const PipeEvaluation &e = result.choice.evaluation;
        const Pipe &pipe = m_pipes[static_cast<std::size_t>(result.choice.record)];
        w.field(limit, kInputTextCapacity).field().append(pipe.number).field().append(pipe.diameters);
        w.result(e.i, m_separator).result(e.h, m_separator).result(e.v, m_separator).field().append(pipe.roughness);
    } else {
        // Refused: a loss limit too long for its field is left out
        // (RefusedRowInputs), and there are no results.
        w.field(limit.size() > kInputTextCapacity ? QByteArrayView() : limit, kInputTextCapacity);
        for (int i = 0; i < kFcisFields - 6; ++i)
            w.field();
        for (const Message &m : result.messages)
            row.messages << m.text;
    }
    w.end();
    return row;
}

BatchRow BatchRowSizer::throughTexts(const std::array<QByteArrayView, 6> &f, QByteArray &out) const
{
    const SectionOutcome outcome = SizeSection(m_index,
                                               {cp1250::decode(f[1]), cp1250::decode(f[2]), cp1250::decode(f[3]),
                                                cp1250::decode(f[4]), cp1250::decode(f[5]), cp1250::decode(f[0])});
    BatchRow row;
    row.stored = outcome.stored;
    row.messages = outcome.messages;
    row.textEntry = outcome.entry();
    return written(std::move(row), out);
}

BatchRow BatchRowSizer::refused(const std::array<QByteArrayView, 6> &f, RowFault fault, QByteArray &out)
{
    // Its fields cannot be told apart: it keeps its first six fields (of the
    // start of a long line), as a refused row does.
    const QString diameter = cp1250::decode(f[2]);
    BatchRow row;
    row.fault = fault;
    row.textEntry = NewEntry(RefusedRowInputs({cp1250::decode(f[0]), cp1250::decode(f[1]),
                                               diameter.isEmpty() ? texts::kAnyDiameter : diameter,
                                               cp1250::decode(f[3]), cp1250::decode(f[4]), cp1250::decode(f[5])}),
                             {});
    return written(std::move(row), out);
}

BatchRow BatchRowSizer::written(BatchRow row, QByteArray &out)
{
    LineWriter w(out, row);
    ForEachField(*row.textEntry, [&](const auto &field) { w.text(field.str()); });
    w.end();
    return row;
}

Fcis BatchRowSizer::entry(QByteArrayView out, const BatchRow &row)
{
    if (row.textEntry)
        return *row.textEntry;
    Fcis entry;
    std::size_t n = 0;
    ForEachField(entry, [&](auto &field) {
        const qsizetype from = row.fields[n];
        const qsizetype to = n + 1 < kFcisFields ? row.fields[n + 1] - 1 : row.fields[kFcisFields];
        field = cp1250::decode(out.sliced(from, to - from));
        ++n;
    });
    return entry;
}

}  // namespace korvena
