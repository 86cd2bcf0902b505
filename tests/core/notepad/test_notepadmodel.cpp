// The notepad model: the text and both files come from the same entries, a
// view sees every change, and a table read back gives the notepad it came
// from.
#include "core/notepad/notepadmodel.h"

#include "core/notepad/tablefile.h"

#include <gtest/gtest.h>

namespace korvena {
namespace {

// Builds an entry from the twelve fields EntryFromFields reads, in that order; only the name, the
// diameter and the loss vary, while the series and the results are fixed.
Fcis Entry(const QString &name, const QString &diameter, const QString &loss)
{
    return EntryFromFields({name, QStringLiteral("PE 100 SDR 11"), diameter, QStringLiteral("100"),
                            QStringLiteral("0,75"), loss, QStringLiteral("PE-040"), QStringLiteral("40/32,6"),
                            QStringLiteral("3,78"), QStringLiteral("0,378"), QStringLiteral("0,899"),
                            QStringLiteral("0,01")});
}

class NotepadModelTest : public ::testing::Test {
protected:
    std::array<Fcis, kTcSize> tc{};
    int32_t twind = 0;
    // Declared after tc and twind, so both exist when the model is built; the model writes stored
    // entries into tc and its counter into twind.
    NotepadModel model{tc, twind};
    QStringList shown;  // what a view shows

    void SetUp() override
    {
        // The first callback empties shown and the second appends lines, so shown holds what a
        // view was last given; reset then gives it the header.
        model.setView({[this] { shown.clear(); }, [this](const QStringList &lines) { shown += lines; }});
        model.reset();
    }
};

TEST_F(NotepadModelTest, StoringFillsTheEntryAndTheTextTheViewShows)
{
    const Fcis any = Entry(QStringLiteral("Odcinek nr 1"), QStringLiteral("dowolna"), QStringLiteral("5"));
    const Fcis chosen = Entry(QStringLiteral("Pion"), QStringLiteral("40"), QString());
    model.store(any, true, true);
    model.store(chosen, false, false);

    // twind is one above the number stored: the n-th entry goes to tc[n-1], so two stores leave 3
    // and put the second entry in tc[1].
    EXPECT_EQ(twind, 3);
    EXPECT_EQ(EntryFields(tc[1]), EntryFields(chosen));
    const QStringList expected = NotepadHeader() + EntryBlock(any, true, true) + EntryBlock(chosen, false, false);
    EXPECT_EQ(model.lines(), expected);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(model.textBytes(), TextBytes(expected));
    const Fcis both[] = {any, chosen};
    EXPECT_EQ(model.tableBytes(), TableBytes(both));
}

TEST_F(NotepadModelTest, ResetEmptiesTheTextAndCounterButKeepsTheTable)
{
    model.store(Entry(QStringLiteral("A"), QStringLiteral("40"), QString()), false, false);
    model.reset();
    // reset returns twind to 1 and empties the entries, but tc keeps its old contents, as tc[0]
    // shows.
    EXPECT_EQ(twind, 1);
    EXPECT_EQ(model.lines(), NotepadHeader());
    EXPECT_EQ(shown, NotepadHeader());
    EXPECT_TRUE(model.entries().empty());
    EXPECT_EQ(model.tableBytes(), TableBytes({}));
    EXPECT_EQ(tc[0].odcinek.str(), QStringLiteral("A"));
}

TEST_F(NotepadModelTest, ATableReadBackGivesTheSameNotepadFiles)
{
    model.store(Entry(QStringLiteral("Odcinek nr 1"), QStringLiteral("dowolna"), QStringLiteral("5")), true, true);
    model.store(Entry(QStringLiteral("Pion"), QStringLiteral("40"), QString()), false, false);
    const QByteArray text = model.textBytes();
    const QByteArray table = model.tableBytes();

    std::array<Fcis, kTcSize> otherTc{};
    int32_t otherTwind = 0;
    NotepadModel other{otherTc, otherTwind};
    const TableRead read = ParseTable(table);
    ASSERT_TRUE(read);
    // restore is given only the entries; matching text bytes show that it recovers the two flags
    // store was given from each entry's diameter and loss.
    other.restore(*read);
    EXPECT_EQ(otherTwind, 3);
    EXPECT_EQ(other.textBytes(), text);
    EXPECT_EQ(other.tableBytes(), table);
}

TEST_F(NotepadModelTest, RestoringMoreThanTheTableHoldsKeepsTheFirstEntries)
{
    std::vector<Fcis> many;
    for (int n = 1; n <= kTcSize + 2; ++n)
        many.push_back(Entry(QStringLiteral("Odcinek nr %1").arg(n), QStringLiteral("40"), QString()));
    model.restore(many);
    // Of kTcSize + 2 entries only the first kTcSize are kept, so twind is kTcSize + 1 and the last
    // entry kept is number kTcSize.
    EXPECT_EQ(twind, kTcSize + 1);
    EXPECT_EQ(model.entries().back().odcinek.str(), QStringLiteral("Odcinek nr %1").arg(kTcSize));
    EXPECT_EQ(shown, model.lines());
}

}  // namespace
}  // namespace korvena
