// Runs the built korvena-cli as a user would: in a working directory of its
// own, with a fixed environment and no display.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvena::test {

/// A small catalogue: four PE pipes (Dw 16.2, 20.4, 26.2, 32.6 mm), a PVC
/// series with the sealed-joint suffix and a non-whole outer diameter.
inline const QByteArray kCliCatalogue = "\"RURTYP\",\"PE 100 SDR 11\"\r\n"
                                        "20,1.9,0.01,\"PE-020\"\r\n"
                                        "25,2.3,0.01,\"PE-025\"\r\n"
                                        "32,2.9,0.01,\"PE-032\"\r\n"
                                        "40,3.7,0.01,\"PE-040\"\r\n"
                                        "\"RURTYP\",\"PVC SPN 10\"\r\n"
                                        "110,3.2,0.01,\"PVC-110\"\r\n"
                                        "125.5,3.7,0.01,\"PVC-125\"\r\n"
                                        "\"END\"\r\n";

struct RunResult {
    int code = -1;
    QByteArray out;  ///< standard output, as bytes
    QString err;     ///< standard error, read as UTF-8
};

/// The locale a run reads its decimal separator from. Qt takes it from the
/// environment, whether or not the system has the locale's own data.
inline const QString kLocaleC = QStringLiteral("C.UTF-8");
inline const QString kLocalePL = QStringLiteral("pl_PL.UTF-8");

class WorkDir {
public:
    /// A fresh working directory, with `catalogue` as pipe_wod.dat unless empty.
    explicit WorkDir(const QByteArray &catalogue = kCliCatalogue)
    {
        if (!catalogue.isEmpty())
            writeFile(QStringLiteral("pipe_wod.dat"), catalogue);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray readInput(const QString &name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    /// Runs korvena-cli with `args` here and waits for it to end. The data
    /// folders searched for a catalogue are empty folders of this directory
    /// unless `extraEnv` says otherwise.
    RunResult run(const QStringList &args, const QString &locale = kLocaleC, const QByteArray &stdinBytes = {},
                  const QProcessEnvironment &extraEnv = {}) const
    {
        QProcess p;
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
        env.insert(QStringLiteral("HOME"), qEnvironmentVariable("HOME"));
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("no-data-home")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), path(QStringLiteral("no-data-dirs")));
        env.insert(extraEnv);
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(KORVENA_BINARY_DIR "/bin/korvena-cli"), args);
        RunResult w;
        if (!p.waitForStarted()) {
            ADD_FAILURE() << "korvena-cli did not start: " << p.errorString().toStdString();
            return w;
        }
        p.write(stdinBytes);
        p.closeWriteChannel();
        // A hang is a failure of its own, not a matter of timing.
        if (!p.waitForFinished(120000)) {
            ADD_FAILURE() << "korvena-cli did not end";
            p.kill();
            p.waitForFinished();
            return w;
        }
        w.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        w.out = p.readAllStandardOutput();
        w.err = QString::fromUtf8(p.readAllStandardError());
        return w;
    }

private:
    QTemporaryDir m_dir;
};

/// A message box's text as the tool writes it on a terminal line.
inline QString linesOf(const QString &message)
{
    QString s = message;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s + u'\n';
}

/// A message box's text as the tool writes it on one line: the lines
/// without the blanks that centre them, joined by a blank.
inline QString oneLineOf(const QString &message)
{
    QStringList parts;
    for (const QString &line : QString(message).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n'))
        parts << line.trimmed();
    parts.removeAll(QString());
    return parts.join(u' ') + u'\n';
}

}  // namespace korvena::test
