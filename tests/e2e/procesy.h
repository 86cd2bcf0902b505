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

struct WynikProgramu {
    bool uruchomiony = false;  ///< the program could be started
    bool zakonczony = false;   ///< it ended by itself within the limit
    int kod = -1;              ///< its exit code, when it ended normally
    QByteArray wyjscie;        ///< standard output
    QByteArray bledy;          ///< standard error

    bool udany() const { return zakonczony && kod == 0; }
    /// A one-line account for failure messages.
    std::string opis(const QString &program) const;
};

/// Runs `program` to its end and collects its output; past `limit` it is
/// killed and reported as not ended.
WynikProgramu Uruchom(const QString &program, const QStringList &args, std::chrono::milliseconds limit = 30s,
                      const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

/// Polls `warunek` every `krok` until it holds or `limit` has passed; returns
/// whether it held. The limit only bounds a hang: callers give it generously.
bool CzekajNa(const std::function<bool()> &warunek, std::chrono::milliseconds limit,
              std::chrono::milliseconds krok = 50ms);

/// A program running in the background for the length of a test; ended (and
/// killed if need be) when the object goes.
class ProgramWTle {
public:
    ProgramWTle(const QString &program, const QStringList &args, const QString &katalogRoboczy,
                const QProcessEnvironment &env);
    ~ProgramWTle();
    ProgramWTle(const ProgramWTle &) = delete;
    ProgramWTle &operator=(const ProgramWTle &) = delete;

    bool uruchomiony() const { return m_uruchomiony; }
    bool dziala() const;
    /// Waits up to `limit` for the program to end by itself.
    bool czekajNaKoniec(std::chrono::milliseconds limit);
    /// Exit code and whether it ended normally (not by a signal).
    int kod() const;
    bool normalnie() const;
    /// All it wrote to standard error and output so far.
    QByteArray wyjscie();
    QProcess &proces() { return *m_proces; }

private:
    std::unique_ptr<QProcess> m_proces;
    bool m_uruchomiony = false;
};

}  // namespace korvena::test
