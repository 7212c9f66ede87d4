#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A sound server of a test's own, started and stopped through
// scripts/start-pulse.sh: PulseAudio, or PipeWire with its PulseAudio
// service, with a null sink "vorelle" as the default sink. Clients reach it
// through address() (PULSE_SERVER).
class SoundServer {
public:
    enum class Kind { PulseAudio, PipeWire };

    SoundServer(Kind kind, const QString& folder);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Empty when the server answers; the script's reason otherwise.
    QString start();
    void stop();
    QString address() const { return address_; }
    Kind kind() const { return kind_; }
    static const char* name(Kind kind) { return kind == Kind::PulseAudio ? "PulseAudio" : "PipeWire"; }

    // pactl against this server; its standard output, or nothing on failure.
    std::optional<QString> pactl(const QStringList& args) const;
    // The playback stream of that name: the server's number for it and
    // whether it is paused (corked); nothing when there is no such stream.
    struct Stream {
        int index = -1;
        bool corked = false;
    };
    std::optional<Stream> stream(const QString& mediaName) const;

private:
    QString run(const QStringList& args, bool* ok) const;

    Kind kind_;
    QString folder_;
    QString address_;
};
