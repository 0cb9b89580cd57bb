#pragma once

#include <QString>

#include <memory>

namespace toolkit {

// What the program keeps for the user between runs, as named texts and on/off flags. A key is a path
// of names, "Group/Name". The program keeps them in the user's settings file (UserSettings.h); tests
// install settings held in memory with setSettings(), so that no test reads or writes the user's own.
//
// The reads and writes are typed rather than one pair taking any QVariant: each kind goes into the
// file as plain text ("true", a printer's name), where most other QVariant types go in as an opaque
// "@Variant(...)" blob of Qt's data stream; and a caller handed a QVariant would get a bool back from
// memory but the text "true" from the file after a restart, so a test could pass on what fails in
// use. Another kind is added here when a setting needs it.
class Settings {
public:
    virtual ~Settings() = default;
    // The text kept under key, or `absent` when nothing is.
    virtual QString text(const QString& key, const QString& absent) const = 0;
    // The flag kept under key, or `absent` when nothing is. A text kept there counts as on unless it
    // is empty, "0" or "false".
    virtual bool flag(const QString& key, bool absent) const = 0;
    virtual void setText(const QString& key, const QString& text) = 0;
    virtual void setFlag(const QString& key, bool flag) = 0;
};

Settings& settings();
// Installs other settings and returns the ones they replace.
std::unique_ptr<Settings> setSettings(std::unique_ptr<Settings> replacement);

} // namespace toolkit
