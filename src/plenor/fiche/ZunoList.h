#pragma once

#include "platform/amf/Ptr.h"
#include "plenor/fiche/ZunoFieldState.h"

#include <QHash>
#include <QListView>

class ListItemRenderer;
class ZunoListModel;

// The list field. In choice mode the user ticks any number of the server's
// choices and the value is their keys joined by ","; in tool mode (a
// multiple-selection tool at the fourth place of the extended properties)
// every row is the value, and a tap opens the multiple-selection picker.
class ZunoList : public QListView, public ZunoFieldState
{
    Q_OBJECT
public:
    explicit ZunoList(IFicheView *form, QWidget *parent = nullptr);
    ~ZunoList() override;

    void setProperties(const amf::Ptr<Serveur_Propriete> &properties) override;
    void setDonnee(const amf::Ptr<Serveur_Fiche_Donnee> &donnee) override;
    bool isModified() const override;
    // Leaves the reference value where it is: it moves only with the values
    // of an answer, so a refused or failed sending never loses a change.
    amf::Ptr<Client_Composant_Evenement> getServerEvent() override;
    void setIsVisible(bool visible) override { setVisible(visible); }
    QWidget *widget() override { return this; }
    // Also stops answering taps.
    void release() override;

    // The keys of the ticked rows (every row in tool mode), joined by ",".
    QString getLstVals() const;
    QString outilSelectionMultiple() const { return m_tool; }
    bool isToolMode() const { return !m_tool.isEmpty(); }
    QString bufferedValue() const { return m_bufferedValue; }
    ZunoListModel *listModel() const { return m_model; }

    // What a tap on a row (or, in tool mode, anywhere on the rows) does.
    void tapRow(int row);

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void refreshVisibleValue();
    void readTool();
    void openPicker();
    void fitHeight();

    ZunoListModel *m_model;
    ListItemRenderer *m_renderer;
    QHash<QString, int> m_keyIndex;
    QString m_bufferedValue;
    QString m_tool;
    bool m_toolRead = false;
    bool m_pressed = false;
    bool m_released = false;
};
