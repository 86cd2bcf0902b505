// Where the catalogue is found: the working directory, then
// $XDG_DATA_HOME/korvena, then each $XDG_DATA_DIRS/korvena, with the
// desktop's defaults when the variables are unset, empty or relative.
#include "core/catalogue/location.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena {
namespace {

/// A scratch tree (work/, home/, data-home/, sys1/, sys2/) that is the
/// working directory, home and data folders while the test runs.
class CatalogueLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_oldCwd = QDir::currentPath();
        for (const char *var : {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            m_oldEnv.push_back({var, qgetenv(var), qEnvironmentVariableIsSet(var)});
        const QDir r(m_root.path());
        for (const char *dir : {"work", "home", "data-home", "sys1", "sys2"})
            ASSERT_TRUE(r.mkpath(QString::fromLatin1(dir)));
        ASSERT_TRUE(QDir::setCurrent(at("work")));
        qputenv("HOME", at("home").toLocal8Bit());
        qputenv("XDG_DATA_HOME", at("data-home").toLocal8Bit());
        qputenv("XDG_DATA_DIRS", (at("sys1") + u':' + at("sys2")).toLocal8Bit());
    }

    void TearDown() override
    {
        QDir::setCurrent(m_oldCwd);
        for (const auto &[name, value, set] : m_oldEnv) {
            if (set)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

    QString at(const QString &relative) const { return QDir(m_root.path()).filePath(relative); }

    /// Puts a catalogue into `folder` (relative to the scratch tree).
    void place(const QString &folder) const
    {
        ASSERT_TRUE(QDir(m_root.path()).mkpath(folder));
        QFile f(QDir(at(folder)).filePath(kCatalogueFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

private:
    struct SavedVariable {
        const char *name;
        QByteArray value;
        bool set;
    };
    QTemporaryDir m_root;
    QString m_oldCwd;
    std::vector<SavedVariable> m_oldEnv;
};

TEST_F(CatalogueLookup, NowhereIsNothing)
{
    EXPECT_EQ(FindCatalogue(), std::nullopt);
}

TEST_F(CatalogueLookup, EachPlaceInItsTurn)
{
    // Filled from the last place to the first: each time the newly filled
    // place wins over those filled before.
    place(QStringLiteral("sys2/korvena"));
    EXPECT_EQ(FindCatalogue(), at("sys2/korvena/pipe_wod.dat"));
    place(QStringLiteral("sys1/korvena"));
    EXPECT_EQ(FindCatalogue(), at("sys1/korvena/pipe_wod.dat"));
    place(QStringLiteral("data-home/korvena"));
    EXPECT_EQ(FindCatalogue(), at("data-home/korvena/pipe_wod.dat"));
    place(QStringLiteral("work"));
    // The working directory's file keeps the name the user knows.
    EXPECT_EQ(FindCatalogue(), kCatalogueFileName);
}

TEST_F(CatalogueLookup, ADirectoryOfThatNameCountsAsFound)
{
    // The window then says it cannot read it, rather than taking another.
    ASSERT_TRUE(QDir(at("work")).mkdir(kCatalogueFileName));
    place(QStringLiteral("sys1/korvena"));
    EXPECT_EQ(FindCatalogue(), kCatalogueFileName);
}

struct DefaultsCase {
    const char *name;
    std::optional<const char *> dataHome;  ///< none: unset
    std::optional<const char *> dataDirs;
    QStringList expected;  ///< folders; "~" is the scratch home
};

void PrintTo(const DefaultsCase &d, std::ostream *os)
{
    *os << d.name;
}

class CatalogueFolderDefaults : public CatalogueLookup, public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(CatalogueFolderDefaults, FollowTheDesktopsRules)
{
    const DefaultsCase &d = GetParam();
    for (const auto &[var, value] : {std::pair{"XDG_DATA_HOME", d.dataHome}, std::pair{"XDG_DATA_DIRS", d.dataDirs}}) {
        if (value)
            qputenv(var, *value);
        else
            qunsetenv(var);
    }
    QStringList expected;
    for (const QString &e : d.expected)
        expected << QString(e).replace(u'~', at("home"));
    EXPECT_EQ(CatalogueFolders(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogueFolderDefaults,
    ::testing::Values(
        DefaultsCase{"Unset",
                     std::nullopt,
                     std::nullopt,
                     {"~/.local/share/korvena", "/usr/local/share/korvena", "/usr/share/korvena"}},
        DefaultsCase{"Empty", "", "", {"~/.local/share/korvena", "/usr/local/share/korvena", "/usr/share/korvena"}},
        DefaultsCase{"RelativeEntriesIgnored",
                     "data",
                     "share::/opt/share/:/srv",
                     {"~/.local/share/korvena", "/opt/share/korvena", "/srv/korvena"}},
        DefaultsCase{"OnlyRelativeEntriesGiveTheDefaults",
                     "/x/data",
                     "share",
                     {"/x/data/korvena", "/usr/local/share/korvena", "/usr/share/korvena"}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvena
