#pragma once

// Whether a window's texts can be read: every label, button, tab, header
// section, group-box title and chosen entry of a shown window has room for its
// text in the widget's own font, and no two sibling widgets that show text lie
// over each other. TextFaults lists what does not hold, one line per fault, naming the
// widget by its object name (or class) and the text.
//
// The widths are those the style and the fonts give on this machine, so the
// check holds with whichever font the desktop has; a window laid out for one
// font's widths fails with a wider one.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace TextFit {

// A line's height counts the pixel row under the lowest descent, which no
// letter inks: one pixel less still shows every letter whole.
constexpr int HeightSlack = 1;
// The style sizes a group box's title by whole pixels of a text whose advance
// is fractional, so the title's room can fall a pixel short of its measured
// width; that pixel is the last letter's side bearing, not ink.
constexpr int TitleWidthSlack = 1;

inline QString Name(const QWidget* w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            name = p->objectName() + QLatin1Char('/') + name;
            break;
        }
    return name;
}

// The text as drawn: a mnemonic's '&' is not shown, "&&" shows one.
inline QString Shown(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The size a plain text takes, line by line.
inline QSize PlainSize(const QFontMetrics& fm, const QString& text)
{
    const QRect r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text);
    return QSize(std::max(r.width(), 0), std::max(r.height(), fm.height()));
}

inline bool IsRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// Where a label's text lies inside the label, or an empty rect when it shows none.
inline QRect LabelTextRect(const QLabel* label, QSize* needed, QRect* room)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
        return QRect();
    const int m = label->margin();
    QRect cr = label->contentsRect().adjusted(m, m, -m, -m);
    if (label->indent() > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft)
            cr.setLeft(cr.left() + label->indent());
        if (a & Qt::AlignRight)
            cr.setRight(cr.right() - label->indent());
    }
    QSize size;
    if (IsRich(label)) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (label->wordWrap())
            doc.setTextWidth(cr.width());
        size = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    } else {
        const QString text = label->buddy() ? Shown(label->text()) : label->text();
        const QFontMetrics fm(label->font());
        if (label->wordWrap()) {
            const QRect r = fm.boundingRect(QRect(0, 0, std::max(cr.width(), 1), 100000),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
            size = r.size();
        } else {
            size = PlainSize(fm, text);
        }
    }
    *needed = size;
    *room = cr;
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(cr.size()), cr);
}

inline QSize ButtonTextSize(const QAbstractButton* b)
{
    const QFontMetrics fm(b->font());
    QSize size = PlainSize(fm, Shown(b->text()));
    // A button centres its one line: the letters' ink (and a pixel above and
    // below) must fit, not the font's whole line.
    if (!Shown(b->text()).contains(QLatin1Char('\n')))
        size.setHeight(fm.tightBoundingRect(Shown(b->text())).height() + 2);
    if (!b->icon().isNull())
        size.rwidth() += b->iconSize().width() + 4;
    return size;
}

inline bool IconOnly(const QToolButton* t)
{
    return t->toolButtonStyle() == Qt::ToolButtonIconOnly
        || (t->toolButtonStyle() == Qt::ToolButtonFollowStyle
            && t->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, t) == Qt::ToolButtonIconOnly);
}

// The room a button leaves for its text and icon, and what they need.
inline bool ButtonFits(const QAbstractButton* b, QString* why)
{
    if (b->text().isEmpty())
        return true;
    const QStyle* style = b->style();
    const QSize text = ButtonTextSize(b);
    int roomW = b->width();
    int roomH = b->height();
    if (qobject_cast<const QCheckBox*>(b)) {
        roomW -= style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
            + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    } else if (qobject_cast<const QRadioButton*>(b)) {
        roomW -= style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b)
            + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    } else if (const auto* push = qobject_cast<const QPushButton*>(b)) {
        // The text is centred and drawn whole into the margins; the frame
        // (none on a flat button) is what covers it.
        const int frame = push->isFlat() ? 0 : 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        roomW -= frame;
        roomH -= frame;
        if (push->menu())
            roomW -= style->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, b);
    } else if (const auto* tool = qobject_cast<const QToolButton*>(b)) {
        if (IconOnly(tool))
            return true;
        roomW -= 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            roomH -= tool->iconSize().height();
    }
    if (text.width() <= roomW && text.height() <= roomH + HeightSlack)
        return true;
    *why = QStringLiteral("needs %1x%2, has %3x%4").arg(text.width()).arg(text.height()).arg(roomW).arg(roomH);
    return false;
}

// A group box's title rect, in the group box.
inline QRect GroupTitleRect(const QGroupBox* g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.features = g->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    QRect r = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
        r = r.united(g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g));
    return r;
}

// The part of a widget that shows text, in its parent's coordinates; empty
// when it shows none.
inline QRect TextArea(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        QSize needed;
        QRect room;
        const QRect r = LabelTextRect(label, &needed, &room);
        return r.isEmpty() ? r : r.translated(w->pos());
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (b->text().isEmpty())
            return QRect();
        if (const auto* tool = qobject_cast<const QToolButton*>(w))
            if (IconOnly(tool))
                return QRect();
        return w->geometry();
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title().isEmpty() ? QRect() : GroupTitleRect(g).translated(w->pos());
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w))
        return w->geometry();
    return QRect();
}

inline void CheckHeader(const QHeaderView* header, const QString& where, QStringList* faults)
{
    const QAbstractItemModel* model = header->model();
    if (!model)
        return;
    const int count = header->orientation() == Qt::Horizontal ? model->columnCount(header->rootIndex())
                                                              : model->rowCount(header->rootIndex());
    for (int section = 0; section < count; ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        // The style's own measure of the section, with the header's style
        // sheet, font and margins.
        const int need = header->sectionSizeHint(section);
        const int has = header->sectionSize(section);
        if (header->orientation() == Qt::Horizontal ? need > has : header->width() < header->sizeHint().width())
            *faults << QStringLiteral("%1: header section \"%2\" needs %3, has %4").arg(where, text).arg(need).arg(has);
    }
}

inline void CheckTabs(const QTabBar* bar, const QString& where, QStringList* faults)
{
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) / 2;
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i).isEmpty())
            continue;
        const QSize text = PlainSize(QFontMetrics(bar->font()), Shown(bar->tabText(i)));
        int need = text.width() + space;
        if (!bar->tabIcon(i).isNull())
            need += bar->iconSize().width() + 4;
        const QRect tab = bar->tabRect(i);
        if (need > tab.width())
            *faults << QStringLiteral("%1: tab \"%2\" needs %3, has %4")
                           .arg(where, bar->tabText(i))
                           .arg(need)
                           .arg(tab.width());
        // Up and down: the title's line, centred where the style puts it (a
        // tab not chosen lower down), within the tab.
        QStyleOptionTab option;
        option.initFrom(bar);
        option.rect = tab;
        option.text = bar->tabText(i);
        option.shape = bar->shape();
        option.documentMode = bar->documentMode();
        if (i == bar->currentIndex())
            option.state |= QStyle::State_Selected;
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        const int top = room.top() + (room.height() - text.height()) / 2;
        const int bottom = top + text.height() - 1 - HeightSlack;
        if (top < tab.top() || bottom > tab.bottom())
            *faults << QStringLiteral("%1: tab \"%2\" draws its title on rows %3 to %4, has %5 to %6")
                           .arg(where, bar->tabText(i))
                           .arg(top)
                           .arg(bottom)
                           .arg(tab.top())
                           .arg(tab.bottom());
    }
}

// The choice a chooser shows is whole, unless the user types into it (a typed
// text scrolls). The other choices show in its list, as wide as the widest.
inline void CheckCombo(const QComboBox* combo, const QString& where, QStringList* faults)
{
    const QString text = combo->currentText();
    if (combo->isEditable() || text.isEmpty())
        return;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    opt.frame = combo->hasFrame();
    const int room
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo).width();
    int need = QFontMetrics(combo->font()).horizontalAdvance(text);
    if (!combo->itemIcon(combo->currentIndex()).isNull())
        need += combo->iconSize().width() + 4;
    if (need > room)
        *faults << QStringLiteral("%1: choice \"%2\" needs %3, has %4").arg(where, text).arg(need).arg(room);
}

// A line edit shows all of its text at once, none of it scrolled out of
// sight: the room the style leaves inside its frame, less its text margins and
// the 2 pixels it keeps each side, holds the text and its cursor.
inline bool LineEditShowsAll(const QLineEdit* edit, QString* why)
{
    QStyleOptionFrame opt;
    opt.initFrom(edit);
    opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit);
    const QMargins margins = edit->textMargins();
    const int room = contents.width() - margins.left() - margins.right() - 2 * 2;
    // The edit scrolls once the text's rounded width, a pixel and the cursor do not fit.
    const int need = qRound(QFontMetricsF(edit->font(), edit).horizontalAdvance(edit->text())) + 1 + 1;
    if (need <= room)
        return true;
    *why = QStringLiteral("\"%1\" needs %2, has %3").arg(edit->text()).arg(need).arg(room);
    return false;
}

// Every fault of the window `top` (shown, its layouts done).
inline QStringList TextFaults(QWidget* top)
{
    QStringList faults;
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        // A widget folded away to nothing shows no text to cut.
        if (w != top && (w->isWindow() || !w->isVisibleTo(top) || w->width() <= 0 || w->height() <= 0))
            continue;
        const QString where = Name(w);
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            QSize needed;
            QRect room;
            if (!LabelTextRect(label, &needed, &room).isEmpty()
                && (needed.width() > room.width() || needed.height() > room.height() + HeightSlack))
                faults << QStringLiteral("%1: label \"%2\" needs %3x%4, has %5x%6")
                              .arg(where, label->text())
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(room.width())
                              .arg(room.height());
        } else if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
            QString why;
            if (!ButtonFits(button, &why))
                faults << QStringLiteral("%1: button \"%2\" %3").arg(where, button->text(), why);
        } else if (const auto* group = qobject_cast<QGroupBox*>(w)) {
            const QRect title = GroupTitleRect(group);
            if (!group->title().isEmpty()
                && (title.left() < 0 || title.right() > group->width() - 1
                    || title.width() + TitleWidthSlack
                        < PlainSize(QFontMetrics(group->font()), Shown(group->title())).width()))
                faults << QStringLiteral("%1: group title \"%2\" does not fit %3").arg(where, group->title()).arg(group->width());
        } else if (const auto* combo = qobject_cast<QComboBox*>(w)) {
            CheckCombo(combo, where, &faults);
        } else if (const auto* bar = qobject_cast<QTabBar*>(w)) {
            CheckTabs(bar, where, &faults);
        } else if (const auto* header = qobject_cast<QHeaderView*>(w)) {
            CheckHeader(header, where, &faults);
        }

        // Text that leaves its parent is cut by it (a scroll area's contents scroll instead).
        const QWidget* parent = w->parentWidget();
        const QRect text = w == top ? QRect() : TextArea(w);
        if (!text.isEmpty() && parent && !qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
            && !parent->rect().contains(text))
            faults << QStringLiteral("%1: text lies outside its parent %2 (%3,%4 %5x%6 in %7x%8)")
                          .arg(where, Name(parent))
                          .arg(text.x())
                          .arg(text.y())
                          .arg(text.width())
                          .arg(text.height())
                          .arg(parent->width())
                          .arg(parent->height());
    }

    // Siblings that both show text must not lie over each other.
    for (QWidget* parent : widgets) {
        if (parent != top && !parent->isVisibleTo(top))
            continue;
        QList<QPair<QWidget*, QRect>> shown;
        // A group box's own title is covered by a child laid over it.
        if (const auto* group = qobject_cast<const QGroupBox*>(parent))
            if (!group->title().isEmpty())
                shown.append({parent, GroupTitleRect(group)});
        for (QObject* o : parent->children()) {
            auto* child = qobject_cast<QWidget*>(o);
            if (!child || child->isWindow() || !child->isVisibleTo(top) || child->width() <= 0 || child->height() <= 0)
                continue;
            const QRect r = TextArea(child);
            if (!r.isEmpty())
                shown.append({child, r});
        }
        for (int i = 0; i < shown.size(); ++i)
            for (int j = i + 1; j < shown.size(); ++j)
                if (shown[i].second.intersects(shown[j].second))
                    faults << QStringLiteral("%1 overlaps %2").arg(Name(shown[i].first), Name(shown[j].first));
    }
    return faults;
}

} // namespace TextFit
