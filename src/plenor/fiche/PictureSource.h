#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

// Where a picture field gets its pictures: the device camera, or a chosen
// JPEG file where there is none. Each field makes its own source once.
class PictureSource : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<PictureSource *(QObject *parent)>;

    explicit PictureSource(QObject *parent = nullptr)
        : QObject(parent)
    {}
    ~PictureSource() override;

    // A new source for a field: the camera source unless a test set another.
    static PictureSource *create(QObject *parent);
    // Replaces the factory (an empty one restores the camera source) and
    // returns the one before.
    static Factory setFactory(Factory factory);

    // The device has a video input to take photos with.
    virtual bool cameraAvailable() const = 0;
    // Starts a capture over `over`; the answer comes as captured(), failed()
    // or cancelled(). A source that cannot start throws std::runtime_error.
    virtual void capture(QWidget *over) = 0;
    // Lets the user choose a JPEG file ("Images (*.jpg)"); its bytes come as
    // fileChosen(), nothing when the user gives up. The chooser fills the
    // window of `over` and starts in startFolder().
    virtual void browse(QWidget *over);

    // Where the file chooser starts: the user's pictures folder, else home.
    static QString startFolder();

signals:
    // The photo and the address of the file the device made, "" when none.
    void captured(const QImage &image, const QString &fileAddress);
    void failed(const QString &message);
    void cancelled();
    void fileChosen(const QByteArray &bytes);

private:
    QPointer<QFileDialog> m_chooser;
};
