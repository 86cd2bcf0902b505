// Generated tables for `korvena-cli batch`: a catalogue of realistic series
// that fills the table's 401 records, and any number of rows over it with
// searches, chosen diameters, refusals and odd inputs, always the same for
// the same seed. Shared by the batch tests and the batch benchmark.
#pragma once

#include "core/catalogue/catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringEncoder>
#include <QStringList>
#include <cmath>
#include <cstdint>

namespace korvena::test {

/// Four series of 18, 31, 52 and 300 pipes (401 together, the table's
/// capacity): PE 100 SDR 17 and SDR 11 with the standard's outer diameters,
/// PVC SPN 10 (the sealed-joint suffix) with diameters that are not whole,
/// and a long PE 80 SDR 26 series of rougher pipes.
inline QByteArray BatchCatalogue()
{
    QByteArray out;
    int number = 0;
    const auto series = [&](const char *name, const QList<double> &outer, double sdr, const char *roughness) {
        out += QByteArray("\"RURTYP\",\"") + name + "\"\r\n";
        for (const double dz : outer) {
            const double wall = std::max(2.0, std::round(dz / sdr * 10) / 10);
            out += QByteArray::number(dz, 'g', 10) + ',' + QByteArray::number(wall, 'f', 1) + ',' + roughness + ",\"" +
                QByteArray::number(300000 + ++number) + "\"\r\n";
        }
    };
    const QList<double> pe17{40, 50, 63, 75, 90, 110, 125, 140, 160, 180, 200, 225, 250, 280, 315, 355, 400, 450};
    const QList<double> pe11{20,  25,  32,  40,  50,  63,  75,  90,  110, 125, 140, 160,  180,  200,  225, 250,
                             280, 315, 355, 400, 450, 500, 560, 630, 710, 800, 900, 1000, 1200, 1400, 1600};
    QList<double> pvc;
    for (int k = 0; k < 52; ++k)
        pvc << 20 + 12.5 * k;
    QList<double> pe80;
    for (int k = 0; k < 300; ++k)
        pe80 << 20 + 6 * k;
    series("PE 100 SDR 17", pe17, 17, "0.01");
    series("PE 100 SDR 11", pe11, 11, "0.01");
    series("PVC SPN 10", pvc, 33, "0.01");
    series("PE 80 SDR 26", pe80, 26, "0.02");
    out += "\"END\"\r\n";
    return out;
}

/// A small fast generator (SplitMix64): the same numbers on every system.
class BatchRandom {
public:
    explicit BatchRandom(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t m_state;
};

/// The series of a catalogue's bytes as the generator needs them: the names
/// as the series lines write them and the outer diameters as the diameter
/// lists show them with a decimal point.
struct BatchSeries {
    QString name;
    QStringList diameters;
};

inline QList<BatchSeries> BatchSeriesOf(const QByteArray &catalogue)
{
    QList<BatchSeries> out;
    for (const QByteArray &line : catalogue.split('\n')) {
        if (line.contains("RURTYP")) {
            const QByteArray name = line.mid(line.indexOf(',') + 2);
            out.append({QString::fromLatin1(name.left(name.indexOf('"'))), {}});
        } else if (!out.isEmpty() && !line.contains("END") && !line.trimmed().isEmpty()) {
            out.back().diameters << QString::number(line.left(line.indexOf(',')).toDouble(), 'g', 15);
        }
    }
    return out;
}

/// The export's table (Windows-1250, its header line first) with `rows` rows
/// over `catalogue` (BatchCatalogue unless given): about 78 % searches, 12 % chosen diameters and 10 %
/// odd rows (unknown series, diameters not listed, flows out of range,
/// malformed or empty fields, names cut, Polish letters, a byte outside the
/// code page, huge and negative lengths, short rows, extra columns, empty
/// lines, LF and CR LF line ends). No row has more than 12 fields.
inline QByteArray BatchTable(int rows, std::uint64_t seed = 20261217, const QByteArray &catalogue = BatchCatalogue())
{
    const QList<BatchSeries> all = BatchSeriesOf(catalogue);
    const int seriesCount = static_cast<int>(all.size());
    QStringEncoder encoder("windows-1250");
    BatchRandom random(seed);
    const auto number = [&](double value, int decimals) {
        QString text = QString::number(value, 'f', decimals);
        if (random.below(4) == 0)
            text.replace(u'.', u',');
        return text;
    };

    QByteArray out = encoder.encode(QStringLiteral(
        "Odcinek;Typ rury;Średnica;DŁugość;Przepływ;Strata max.;Nr kat.;Średnice;Strata jedn.;Strata całk.;"
        "Prędkość;Chropowatość"));
    out += "\r\n";
    for (int row = 1; row <= rows; ++row) {
        const BatchSeries &ours = all[random.below(seriesCount)];
        QString name = random.below(5) == 0 ? QStringLiteral("Pion Łąkowa %1").arg(row % 1000)
                                            : QStringLiteral("Odcinek nr %1").arg(row % 100000);
        QString series = random.below(2) == 0 ? SeriesEntryText(ours.name) : ours.name;
        QString diameter;
        QString length = number(5 + random.unit() * 2995, 1);
        const double q = std::exp(random.unit() * std::log(400.0));  // 1 to 400 l/s
        QString flow = number(q, random.below(3));
        QString limit = number(0.5 + random.unit() * 60, 1);
        QString tail;
        QByteArray raw;  // bytes appended after the encoded line
        const int kind = random.below(100);
        if (kind < 78) {
            diameter = random.below(5) < 3 ? QString() : QStringLiteral("dowolna");
        } else if (kind < 90) {
            const QStringList &d = ours.diameters;
            diameter = d[random.below(static_cast<int>(d.size()))];
            if (random.below(4) == 0)
                diameter.replace(u'.', u',');
            if (random.below(8) == 0)
                diameter += QStringLiteral(".0");
            if (random.below(2) == 0)
                limit.clear();
        } else {
            switch (random.below(16)) {
            case 0:
                series = QStringLiteral("Nieznana seria %1").arg(row % 7);
                break;
            case 1:
                diameter = QStringLiteral("33");
                break;
            case 2:
                flow = QStringLiteral("0.5");
                break;
            case 3:
                flow = QStringLiteral("2500");
                break;
            case 4:
                length = QStringLiteral("12a");
                break;
            case 5:
                length.clear();
                break;
            case 6:
                name.clear();
                break;
            case 7:
                name = QStringLiteral("Bardzo długa nazwa odcinka %1").arg(row);
                break;
            case 8:
                raw = "\x98";
                break;  // a byte the code page leaves undefined
            case 9:
                length = QStringLiteral("1e300");
                break;
            case 10:
                length = QStringLiteral("-100");
                break;
            case 11:
                limit = QStringLiteral("0");
                break;
            case 12:
                limit.clear();
                break;
            case 13:
                flow = QStringLiteral("2000");
                break;
            case 14:
                tail = QStringLiteral(";;PE-999;x;y;z");
                break;  // columns past 6 are not read
            default: {
                out += random.below(2) == 0 ? QByteArray("\r\n") : QByteArray("\n");  // an empty line
                length = QStringLiteral("1e3");
                break;
            }
            }
        }
        QString line = name + u';' + series + u';' + diameter + u';' + length + u';' + flow + u';' + limit + tail;
        if (random.below(40) == 0)
            line = line.section(u';', 0, 2);  // a short row
        out += encoder.encode(line);
        out += raw;
        out += random.below(10) == 0 ? QByteArray("\n") : QByteArray("\r\n");
    }
    return out;
}

}  // namespace korvena::test
