#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace zorbel::testing {

// What a screen reader on the desktop would hear: the platform's accessibility switched on, as a
// reader switches it on, and every event Qt then sends kept in order, with the name its object
// had when it was sent.
class HeardEvents {
public:
    struct Heard {
        const QObject* object;
        QAccessible::Event type;
        QString name;
    };

    static void listen()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(&hear);
    }
    static std::vector<Heard>& all()
    {
        static std::vector<Heard> heard;
        return heard;
    }
    // Whether the object was heard to take that name, or to send that event with it.
    static bool heard(const QObject* object, QAccessible::Event type, const QString& name)
    {
        for (const Heard& event : all()) {
            if (event.object == object && event.type == type && event.name == name)
                return true;
        }
        return false;
    }
    static int count(const QObject* object, QAccessible::Event type)
    {
        int events = 0;
        for (const Heard& event : all())
            events += event.object == object && event.type == type ? 1 : 0;
        return events;
    }

private:
    static void hear(QAccessibleEvent* event)
    {
        QAccessibleInterface* reader = event->accessibleInterface();
        all().push_back({ event->object(), event->type(),
            reader ? reader->text(QAccessible::Name) : QString() });
    }
};

} // namespace zorbel::testing
