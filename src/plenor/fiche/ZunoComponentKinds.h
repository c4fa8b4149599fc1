#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <type_traits>

class IFicheView;
class IZunoComponent;

// What the kinds table looks at to choose the field of a server component.
struct ZunoComponentSpec
{
    QString objet;
    QString type;
    // The `proprietesEtendues` of every property of the content that names
    // the component's field.
    QStringList extendedProperties;

    // Some of the extended properties hold the word, exact case, anywhere.
    bool extendedContains(const QString &word) const;
};

// The table of field kinds: which class the form makes for a server
// component.
class ZunoComponentKinds
{
public:
    using Maker = IZunoComponent *(*)(IFicheView *form);

    struct Kind
    {
        // The class the kind stands for.
        const char *className;
        bool (*matches)(const ZunoComponentSpec &spec);
        Maker make;
    };

    // In matching order: the first kind that matches is the one.
    static const QList<Kind> &kinds();
    // Null for a component that gives no field.
    static const Kind *kindFor(const ZunoComponentSpec &spec);
    // A new field of that kind. The caller owns it (through its widget's
    // parent).
    static IZunoComponent *create(const Kind &kind, IFicheView *form);
    // Null for a component that gives no field.
    static IZunoComponent *create(const ZunoComponentSpec &spec, IFicheView *form);

    // The maker of a field class: fields that call back their form take it,
    // the others (title, label) take nothing.
    template<class Field>
    static IZunoComponent *make(IFicheView *form)
    {
        if constexpr (std::is_constructible_v<Field, IFicheView *>)
            return new Field(form);
        else
            return new Field;
    }

    ZunoComponentKinds() = delete;
};
