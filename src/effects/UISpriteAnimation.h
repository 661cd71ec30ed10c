#pragma once
// Pictures shown one after another, `fps` a second; it starts one frame after
// StartAnimation() and only when shown then; it loops or stops on the last.
#include "platform/FrameLoop.h"

#include <QObject>
#include <QStringList>

namespace rummy {

class UISpriteAnimation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString AnimImage READ image NOTIFY imageChanged)
    Q_PROPERTY(int frame READ frame NOTIFY imageChanged)

public:
    UISpriteAnimation(FrameLoop& loop, QStringList sprites, double fps, bool looping, QObject* parent = nullptr);

    bool shown = true;
    bool IsLooping;
    double fps;

    void StartAnimation();
    bool playing() const { return m_task.running(); }
    int frame() const { return m_frame; }
    QString image() const { return m_frame >= 0 && m_frame < m_sprites.size() ? m_sprites.at(m_frame) : QString(); }

signals:
    void imageChanged();

private:
    static Task run(UISpriteAnimation* self);

    FrameLoop& m_loop;
    QStringList m_sprites;
    int m_frame = -1;
    ScopedTask m_task;
};

} // namespace rummy
