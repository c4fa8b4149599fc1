#pragma once

#include "plenor/fiche/PictureSource.h"

#include <QPointer>

class QDialog;
class QFileDialog;

// Photos through Qt Multimedia: a dialog with the camera's view and a
// button that takes the photo; files through the platform's file chooser.
class CameraPictureSource : public PictureSource
{
    Q_OBJECT
public:
    explicit CameraPictureSource(QObject *parent = nullptr);
    ~CameraPictureSource() override;

    bool cameraAvailable() const override;
    void capture(QWidget *over) override;
    void browse(QWidget *over) override;

    // Where the file chooser starts: the user's pictures folder, else home.
    static QString startFolder();

private:
    QPointer<QDialog> m_dialog;
    QPointer<QFileDialog> m_chooser;
};
