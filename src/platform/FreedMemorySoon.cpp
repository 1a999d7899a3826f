#include "FreedMemory.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

int passesRunning = 0; // on the windows' thread

QTimer& quietTimer()
{
    static QTimer* const timer = [] {
        auto* quiet = new QTimer; // kept to the end, beyond any one application object
        quiet->setSingleShot(true);
        quiet->setInterval(1s);
        QObject::connect(quiet, &QTimer::timeout, [] {
            if (passesRunning == 0) // else the pass's end asks again
                QThreadPool::globalInstance()->start(&ReturnFreedMemory);
        });
        return quiet;
    }();
    return *timer;
}

} // namespace

void ReturnFreedMemorySoon()
{
    QCoreApplication* const application = QCoreApplication::instance();
    if (!application)
        return; // the program is ending
    if (QThread::currentThread() != application->thread())
        QMetaObject::invokeMethod(application, &ReturnFreedMemorySoon);
    else
        quietTimer().start();
}

FreedMemoryKept::FreedMemoryKept()
{
    ++passesRunning;
}

FreedMemoryKept::~FreedMemoryKept()
{
    --passesRunning;
}
