/*
 * Serves each read from the values still awaiting their write, else from QSettings. Each set value
 * gets a rising sequence number; the one-thread pool writes them in order and drops a pending
 * entry only if no later value replaced it.
 */
#include "QtSettings.h"

#include <QSettings>

QtSettings::QtSettings()
{
    m_writer.setMaxThreadCount(1); // in order
}

QtSettings::~QtSettings()
{
    // Pending writes finish before the mutex and map they use are destroyed.
    m_writer.waitForDone();
}

QVariant QtSettings::value(Key key) const
{
    {
        const std::lock_guard lock(m_mutex);
        if (const auto pending = m_pending.find(key); pending != m_pending.end())
            return pending->second.value;
    }
    return QSettings().value(nameOf(key), defaultOf(key));
}

void QtSettings::setValue(Key key, const QVariant& value)
{
    quint64 sequence = 0;
    {
        const std::lock_guard lock(m_mutex);
        sequence = ++m_sequence;
        m_pending[key] = {sequence, value};
    }
    m_writer.start([this, key, value, sequence] {
        QSettings().setValue(nameOf(key), value);
        const std::lock_guard lock(m_mutex);
        // A later value of the key waits for its own write.
        if (const auto pending = m_pending.find(key);
            pending != m_pending.end() && pending->second.sequence == sequence)
            m_pending.erase(pending);
    });
}
