// The accessibility bus of a desktop session, as a screen reader meets it: a
// private session bus, the AT-SPI bus launcher and registry on it, and the
// accessible objects the programs on it publish, read over D-Bus.
#pragma once

#include "processes.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace korvena::test {

/// One accessible object as AT-SPI reports it.
struct AccessibleObject {
    QString name;
    QString description;
    unsigned role = 0;  ///< AtspiRole
};

/// AT-SPI roles the tests look for.
namespace atspirole {
inline constexpr unsigned kComboBox = 11;
inline constexpr unsigned kTable = 55;
inline constexpr unsigned kText = 61;
}  // namespace atspirole

class AccessibilityBus {
public:
    /// Starts a session bus and the AT-SPI bus launcher on it.
    AccessibilityBus();
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus &) = delete;
    AccessibilityBus &operator=(const AccessibilityBus &) = delete;

    /// Empty when the buses are up, else why not.
    const QString &problem() const { return m_problem; }
    /// What a program needs in its environment to publish its objects here.
    QProcessEnvironment environment() const;

    /// Every accessible object of every application registered now (at
    /// most a few thousand, walked depth first).
    std::vector<AccessibleObject> objects() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<BackgroundProgram> m_sessionBus;
    std::unique_ptr<BackgroundProgram> m_launcher;
    QString m_sessionAddress;
    QString m_a11yAddress;
    QString m_problem;
};

}  // namespace korvena::test
