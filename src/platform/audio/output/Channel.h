#pragma once

#include <memory>

class ClipBuffer;
struct Voice;

/// The source in the sound library that makes one take of a voice heard.
class Channel {
public:
    Channel(std::shared_ptr<const Voice> voice, std::shared_ptr<ClipBuffer> buffer);
    ~Channel();
    Channel(const Channel&) = delete;

    const Voice& GetVoice() const { return *_voice; }
    /// Whether this is the voice's present take.
    bool Carries(const Voice& voice) const;

    /// Follows the voice. False when nothing more will be heard.
    bool Update(float gain, float seconds);

private:
    void Start(float gain);
    void Follow(float gain) const;

    std::shared_ptr<const Voice> _voice;
    std::shared_ptr<ClipBuffer> _buffer;
    int _take;
    bool _isFromTheTop;
    unsigned _source = 0; ///< None until the buffer is ready.
    float _silentSeconds = 0;
};
