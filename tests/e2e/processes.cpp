// Outside tools run with bounded waits.
#include "processes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace korvena::test {

// The checks run in order: started, then ended in time, then the exit code. Any standard error is
// appended after them, trimmed.
std::string ProgramResult::description(const QString &program) const
{
    QString s = program;
    if (!started)
        s += QStringLiteral(": could not be started");
    else if (!finished)
        s += QStringLiteral(": did not end in time");
    else
        s += QStringLiteral(": exit code %1").arg(code);
    if (!errors.isEmpty())
        s += QStringLiteral("; stderr: ") + QString::fromLocal8Bit(errors.trimmed());
    return s.toStdString();
}

ProgramResult Launch(const QString &program, const QStringList &args, std::chrono::milliseconds limit,
                     const QProcessEnvironment &env)
{
    ProgramResult w;
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, args);
    // A fixed 10 s limit on starting, separate from `limit`. When the start fails, the output and
    // errors stay empty.
    w.started = p.waitForStarted(10000);
    if (!w.started)
        return w;
    // Closing standard input lets a tool that reads it see end of file at once instead of waiting.
    p.closeWriteChannel();
    w.finished = p.waitForFinished(static_cast<int>(limit.count()));
    if (!w.finished) {
        p.kill();
        p.waitForFinished(5000);
    } else {
        // A crash sets code to -1 and finished to false, so succeeded() is false and description
        // reports "did not end in time".
        w.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        w.finished = p.exitStatus() == QProcess::NormalExit;
    }
    // Read after the program ended or was killed, so a killed program's output up to that point is
    // kept too.
    w.output = p.readAllStandardOutput();
    w.errors = p.readAllStandardError();
    return w;
}

bool WaitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit, std::chrono::milliseconds step)
{
    // The condition is tested before the deadline is checked, so even a zero limit tests it once.
    QDeadlineTimer deadline(limit);
    for (;;) {
        if (condition())
            return true;
        if (deadline.hasExpired())
            return false;
        // Keeps the test's own event loop turning (deferred deletes, printer
        // plugin timers) while it waits.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Sleeps one step after each failed test, so the whole wait can overrun limit by about one
        // step plus event processing.
        QThread::msleep(static_cast<unsigned long>(step.count()));
    }
}

BackgroundProgram::BackgroundProgram(const QString &program, const QStringList &args, const QString &workingDirectory,
                                     const QProcessEnvironment &env)
    : m_process(std::make_unique<QProcess>())
{
    m_process->setProcessEnvironment(env);
    m_process->setWorkingDirectory(workingDirectory);
    // Merged channels make output() return standard error and standard output as one interleaved
    // stream.
    m_process->setProcessChannelMode(QProcess::MergedChannels);
    m_process->start(program, args);
    m_started = m_process->waitForStarted(10000);
}

BackgroundProgram::~BackgroundProgram()
{
    // terminate gives the program a chance to end cleanly; kill follows only if it is still
    // running after 5 s.
    if (m_process->state() == QProcess::NotRunning)
        return;
    m_process->terminate();
    if (!m_process->waitForFinished(5000)) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

bool BackgroundProgram::running() const
{
    return m_process->state() != QProcess::NotRunning;
}

bool BackgroundProgram::waitForEnd(std::chrono::milliseconds limit)
{
    if (!running())
        return true;
    // A program that has already ended gives true at once; false means it is still running after
    // limit.
    return m_process->waitForFinished(static_cast<int>(limit.count()));
}

int BackgroundProgram::code() const
{
    return m_process->exitCode();
}

bool BackgroundProgram::exitedNormally() const
{
    return m_process->exitStatus() == QProcess::NormalExit;
}

QByteArray BackgroundProgram::output()
{
    // readAll consumes the buffer, so each call returns only what arrived since the previous call.
    return m_process->readAll();
}

}  // namespace korvena::test
