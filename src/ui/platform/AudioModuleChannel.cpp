/*
 * Forwards sound calls to a channel opened from a plugin, which hasDevice or play loads on first
 * need and which is then kept.
 */
#include "ui/platform/AudioModuleChannel.h"

#include "audio/AudioModule.h"
#include "ui/platform/ProgramModules.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace zorbel {

AudioModuleChannel::AudioModuleChannel(QString module)
    : m_module(std::move(module))
{
}

AudioModuleChannel::~AudioModuleChannel()
{
    if (m_channel)
        m_channel->stop();
}

AudioChannel* AudioModuleChannel::channel() const
{
    // The loader is kept even when loading fails, so a missing module is tried and warned about
    // once; later calls return null straight away.
    if (!m_loader) {
        m_loader = std::make_unique<QPluginLoader>(m_module.isEmpty()
                ? programModule(QCoreApplication::applicationDirPath(), "zorbel-audio.so")
                : m_module);
        if (auto* module = qobject_cast<AudioModule*>(m_loader->instance()))
            m_channel = module->openChannel();
        else
            qWarning("The audio module did not load, so the game is silent: %s",
                qPrintable(m_loader->errorString()));
    }
    return m_channel.get();
}

bool AudioModuleChannel::hasDevice() const
{
    // channel() fills m_channel as a side effect, so the right-hand side runs only once the
    // pointer is set.
    return channel() && m_channel->hasDevice();
}

void AudioModuleChannel::play(
    const QByteArray& samples, int sampleRate, int channels, int bitsPerSample)
{
    if (channel())
        m_channel->play(samples, sampleRate, channels, bitsPerSample);
}

void AudioModuleChannel::stop()
{
    // Nothing plays before the module is in.
    if (m_channel)
        m_channel->stop();
}

} // namespace zorbel
