#pragma once

#include <QWidget>

class QTimer;

// The loading animation: a white arc turning over a rounded square of #141E55 at 70 % opacity,
// 80 by 80 points. Created hidden and stopped.
class ActivityIndicatorView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSize = 80;
    static constexpr int kCornerRadius = 10;
    // 1.5 turns per second.
    static constexpr double kSpeed = 1.5;

    explicit ActivityIndicatorView(QWidget* parent = nullptr);

    void play();
    void stop();
    bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer* timer_ = nullptr;
    qreal angle_ = 0;
};
