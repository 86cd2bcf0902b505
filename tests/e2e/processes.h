// Running the outside tools of the end-to-end tests (print server clients,
// PDF tools, the X server and the program itself) with bounded waits.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

namespace korvena::test {

using namespace std::chrono_literals;

struct ProgramResult {
    bool started = false;   ///< the program could be started
    bool finished = false;  ///< it ended by itself within the limit
    int code = -1;          ///< its exit code, when it ended normally
    QByteArray output;      ///< standard output
    QByteArray errors;      ///< standard error

    bool succeeded() const { return finished && code == 0; }
    /// A one-line account for failure messages.
    std::string description(const QString &program) const;
};

/// Runs `program` to its end and collects its output; past `limit` it is
/// killed and reported as not ended.
ProgramResult Launch(const QString &program, const QStringList &args, std::chrono::milliseconds limit = 30s,
                     const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

/// Polls `condition` every `step` until it holds or `limit` has passed; returns
/// whether it held. The limit only bounds a hang: callers give it generously.
bool WaitFor(const std::function<bool()> &condition, std::chrono::milliseconds limit,
             std::chrono::milliseconds step = 50ms);

/// A program running in the background for the length of a test; ended (and
/// killed if need be) when the object goes.
class BackgroundProgram {
public:
    BackgroundProgram(const QString &program, const QStringList &args, const QString &workingDirectory,
                      const QProcessEnvironment &env);
    ~BackgroundProgram();
    BackgroundProgram(const BackgroundProgram &) = delete;
    BackgroundProgram &operator=(const BackgroundProgram &) = delete;

    bool started() const { return m_started; }
    bool running() const;
    /// Waits up to `limit` for the program to end by itself.
    bool waitForEnd(std::chrono::milliseconds limit);
    /// Exit code and whether it ended normally (not by a signal).
    int code() const;
    bool exitedNormally() const;
    /// All it wrote to standard error and output so far.
    QByteArray output();
    QProcess &process() { return *m_process; }

private:
    std::unique_ptr<QProcess> m_process;
    bool m_started = false;
};

}  // namespace korvena::test
