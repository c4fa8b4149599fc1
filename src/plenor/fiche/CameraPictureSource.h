#pragma once

#include "plenor/fiche/PictureSource.h"

#include <QPointer>

class QDialog;

// Photos through Qt Multimedia: a dialog with the camera's view and a
// button that takes the photo; files through the source's own chooser.
class CameraPictureSource : public PictureSource
{
    Q_OBJECT
public:
    explicit CameraPictureSource(QObject *parent = nullptr);
    ~CameraPictureSource() override;

    bool cameraAvailable() const override;
    void capture(QWidget *over) override;

private:
    QPointer<QDialog> m_dialog;
};
