// Kontrola_Pol's checks: the fixed order, the exact messages, the values.
#include "core/messages.h"
#include "core/validation.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace korvena {
namespace {

// One row of the table: the four texts and the flag passed to SprawdzPola, and every Kontrola
// field expected back. L, Q and hmax are nullopt where the checks stopped before reading that
// field; hmax is also nullopt when the flag is false. Passing rows expect ex to be E_nazod and
// blad to be Brak.
struct Case {
    const char *name;
    Wejscie in;
    bool ok;
    Pole ex;
    Blad blad;
    QString komunikat;
    std::optional<double> L, Q, hmax;
    bool iter;
};

class KontrolaTest : public ::testing::TestWithParam<Case> {};

// Every field is compared, so each row also fixes what stays unset after a failure. FlowEmpty, for
// example, expects L = 1000 but Q and hmax unset: length is read before flow, and reading stops at
// the first failure.
TEST_P(KontrolaTest, ChecksInOrder)
{
    const Case &c = GetParam();
    const Kontrola k = SprawdzPola(c.in);
    EXPECT_EQ(k.ok, c.ok);
    EXPECT_EQ(k.ex, c.ex);
    EXPECT_EQ(k.blad, c.blad);
    EXPECT_EQ(k.komunikat, c.komunikat);
    // These compare optionals, so an expected nullopt demands the field stayed unset, not that it
    // holds zero.
    EXPECT_EQ(k.L, c.L);
    EXPECT_EQ(k.Q, c.Q);
    EXPECT_EQ(k.hmax, c.hmax);
    EXPECT_EQ(k.iter, c.iter);
}

// Arguments come in the order length, flow, loss limit, name, then the flag. Rows pass true where
// the loss limit must be read and iter ends true.
Wejscie In(const char *l, const char *q, const char *smax, const char *nazwa, bool dowolna)
{
    return Wejscie{QString::fromUtf8(l), QString::fromUtf8(q), QString::fromUtf8(smax), QString::fromUtf8(nazwa),
                   dowolna};
}

// The messages are spelled out rather than taken from the messages header, so any change to their
// wording fails here. The blanks before " !" and the "\r\n" breaks are part of the expected text.
const QString kLenEmpty = QStringLiteral("Pole długości nie może zostać puste !");
const QString kLenBad = QStringLiteral("Pole długości zostało wypełnione nieprawidłowo !");
const QString kFlowEmpty = QStringLiteral("Pole przepływu nie może zostać puste !");
const QString kFlowBad = QStringLiteral("Pole przepływu zostało wypełnione nieprawidłowo !");
const QString kFlowHigh = QStringLiteral("Przepływ nie może być większy od 2000 [l/s]");
const QString kFlowLow = QStringLiteral("Przepływ nie może być mniejszy od 1 [l/s]");
const QString kLimitEmpty =
    QStringLiteral("     Przy dowolnej średnicy rury\r\npole straty max. nie może zostać puste !");
const QString kLimitBad = QStringLiteral("Pole straty max. zostało wypełnione nieprawidłowo !");
const QString kNameEmpty = QStringLiteral("Pole nazwy odcinka projektowego\r\n       nie może zostać puste !");

using std::nullopt;

// The rows fix the order: length, then flow (parsed first, then above 2000, then below 1), then
// the limit only when the flag is true, then the name. Empty text gives Pusty; blanks only give
// Nieprawidlowy. Only flow has a range, so negative length or limit passes. In FlowJustAbove,
// "2000,0001" reads as 2000.0001 and Q keeps it although it is out of range. iter turns true only
// once the limit has been read: it is false in LimitEmpty but true in NameEmptySearch. Each row's
// name becomes the test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Table, KontrolaTest,
    ::testing::Values(
        // All passing, both modes.
        Case{"Search", In("1000", "5", "10", "A1", true), true, Pole::E_nazod, Blad::Brak, {}, 1000, 5, 10, true},
        Case{"Chosen", In("1000", "5", "", "A1", false), true, Pole::E_nazod, Blad::Brak, {}, 1000, 5, nullopt,
             false},
        Case{"CommaAndPoint", In("12,5", "12.5", ",5", "x", true), true, Pole::E_nazod, Blad::Brak, {}, 12.5, 12.5,
             0.5, true},
        Case{"Exponent", In("1e3", "1E1", "2e-1", "x", true), true, Pole::E_nazod, Blad::Brak, {}, 1000, 10, 0.2,
             true},
        Case{"LeadingBlank", In(" 100", "  7", " 1", "x", true), true, Pole::E_nazod, Blad::Brak, {}, 100, 7, 1,
             true},
        Case{"ZeroAndNegativeLength", In("-5", "1", "0", "x", true), true, Pole::E_nazod, Blad::Brak, {}, -5, 1, 0,
             true},
        Case{"LengthZero", In("0", "2000", "", "x", false), true, Pole::E_nazod, Blad::Brak, {}, 0, 2000, nullopt,
             false},
        Case{"BlankName", In("1", "1", "", "   ", false), true, Pole::E_nazod, Blad::Brak, {}, 1, 1, nullopt,
             false},
        Case{"NegativeLimit", In("1", "1", "-3", "x", true), true, Pole::E_nazod, Blad::Brak, {}, 1, 1, -3, true},
        // Length.
        Case{"LengthEmpty", In("", "", "", "", true), false, Pole::E_long, Blad::Pusty, kLenEmpty, nullopt,
             nullopt, nullopt, false},
        Case{"LengthBlanks", In("   ", "5", "1", "x", true), false, Pole::E_long, Blad::Nieprawidlowy, kLenBad,
             nullopt, nullopt, nullopt, false},
        Case{"LengthTrailingBlank", In("12 ", "5", "1", "x", true), false, Pole::E_long, Blad::Nieprawidlowy,
             kLenBad, nullopt, nullopt, nullopt, false},
        Case{"LengthTwoCommas", In("1,2,3", "5", "1", "x", true), false, Pole::E_long, Blad::Nieprawidlowy,
             kLenBad, nullopt, nullopt, nullopt, false},
        Case{"LengthSign", In("-", "5", "1", "x", true), false, Pole::E_long, Blad::Nieprawidlowy, kLenBad,
             nullopt, nullopt, nullopt, false},
        Case{"LengthOutOfRange", In("1e400", "5", "1", "x", true), false, Pole::E_long, Blad::Nieprawidlowy,
             kLenBad, nullopt, nullopt, nullopt, false},
        // Flow.
        Case{"FlowEmpty", In("1000", "", "1", "x", true), false, Pole::E_Q, Blad::Pusty, kFlowEmpty, 1000,
             nullopt, nullopt, false},
        Case{"FlowBad", In("1000", "abc", "1", "x", true), false, Pole::E_Q, Blad::Nieprawidlowy, kFlowBad, 1000,
             nullopt, nullopt, false},
        Case{"FlowBlanks", In("1000", " ", "1", "x", true), false, Pole::E_Q, Blad::Nieprawidlowy, kFlowBad, 1000,
             nullopt, nullopt, false},
        Case{"FlowHuge", In("1000", "1e999", "1", "x", true), false, Pole::E_Q, Blad::Nieprawidlowy, kFlowBad,
             1000, nullopt, nullopt, false},
        Case{"Flow2001", In("1000", "2001", "1", "x", true), false, Pole::E_Q, Blad::PozaZakresem, kFlowHigh, 1000,
             2001, nullopt, false},
        Case{"FlowJustAbove", In("1000", "2000,0001", "1", "x", true), false, Pole::E_Q, Blad::PozaZakresem,
             kFlowHigh, 1000, 2000.0001, nullopt, false},
        Case{"FlowHalf", In("1000", "0,5", "1", "x", true), false, Pole::E_Q, Blad::PozaZakresem, kFlowLow, 1000,
             0.5, nullopt, false},
        Case{"FlowNegative", In("1000", "-5", "1", "x", true), false, Pole::E_Q, Blad::PozaZakresem, kFlowLow,
             1000, -5, nullopt, false},
        Case{"FlowJustBelow", In("1000", "0.99999", "1", "x", true), false, Pole::E_Q, Blad::PozaZakresem,
             kFlowLow, 1000, 0.99999, nullopt, false},
        // Loss limit: read only in search mode.
        Case{"LimitEmpty", In("1000", "5", "", "x", true), false, Pole::E_Smax, Blad::Pusty, kLimitEmpty, 1000, 5,
             nullopt, false},
        Case{"LimitBad", In("1000", "5", "5m", "x", true), false, Pole::E_Smax, Blad::Nieprawidlowy, kLimitBad,
             1000, 5, nullopt, false},
        Case{"LimitBlanks", In("1000", "5", "  ", "x", true), false, Pole::E_Smax, Blad::Nieprawidlowy, kLimitBad,
             1000, 5, nullopt, false},
        Case{"LimitIgnoredWhenChosen", In("1000", "5", "letters", "x", false), true, Pole::E_nazod, Blad::Brak, {},
             1000, 5, nullopt, false},
        // Name: iter is already set when it fails in search mode.
        Case{"NameEmptySearch", In("1000", "5", "3", "", true), false, Pole::E_nazod, Blad::Pusty, kNameEmpty,
             1000, 5, 3, true},
        Case{"NameEmptyChosen", In("1000", "5", "", "", false), false, Pole::E_nazod, Blad::Pusty, kNameEmpty,
             1000, 5, nullopt, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Kontrola, MessagesAreBuiltFromTheNames)
{
    // The two multi-line messages are a field text joined to a shared suffix. Comparing them with
    // the literals above pins both parts.
    EXPECT_EQ(kLimitEmpty, teksty::PoleStratyPuste + teksty::SufiksPuste);
    EXPECT_EQ(kNameEmpty, teksty::PoleNazwy + teksty::SufiksPuste);
    // The name message's second line starts with seven blanks.
    EXPECT_TRUE(kNameEmpty.split(QStringLiteral("\r\n"))[1].startsWith(QString(7, u' ') + u'n'));
}

}  // namespace
}  // namespace korvena
