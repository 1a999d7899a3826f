#pragma once

#include "platform/Settings.h"

#include <QThreadPool>

#include <map>
#include <mutex>

// The settings where the system keeps a program's (the registry on Windows, a file under
// ~/.config on Linux), through QSettings. They are written on a thread of their own, in the
// order they were set: each write syncs the file to the disk, which took 20-50 ms of the
// window's thread on a busy disk. Until written, a value is read from here.
class QtSettings : public Settings
{
public:
    QtSettings();
    ~QtSettings() override; // once every value is written

    QVariant value(Key key) const override;
    void setValue(Key key, const QVariant& value) override;

private:
    struct Pending
    {
        quint64 sequence;
        QVariant value;
    };

    mutable std::mutex m_mutex;
    std::map<Key, Pending> m_pending;
    quint64 m_sequence = 0;
    QThreadPool m_writer;
};
