#include "ui/widgets/ShownSizeStyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>
#include <map>

namespace zorbel {

namespace {

// The application's style with the parts of standard controls scaled by a size shown: the
// metrics a control lays itself out by, and the primitives and combo boxes it paints, which are
// painted at their Normal size through a scale. While a part is painted so, the style answers as
// at Normal.
class ShownSizeStyle final : public QProxyStyle {
public:
    ShownSizeStyle(QStyle* base, ShownSize shown)
        : QProxyStyle(base)
        , m_shown(shown)
    {
    }

    int pixelMetric(
        PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int normal = QProxyStyle::pixelMetric(metric, option, widget);
        return scaling() && grows(metric) ? static_cast<int>(std::lround(normal * scale()))
                                          : normal;
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto draw = [&](const QStyleOption* atNormal) {
            QProxyStyle::drawPrimitive(element, atNormal, painter, widget);
        };
        if (!scaling() || !paintedThroughScale(element)
            || !(paintScaled<QStyleOptionButton>(option, painter, draw)
                || paintScaled<QStyleOptionFocusRect>(option, painter, draw)
                || paintScaled<QStyleOptionFrame>(option, painter, draw)
                || paintScaled<QStyleOption>(option, painter, draw)))
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        const auto draw = [&](const QStyleOptionComboBox* atNormal) {
            QProxyStyle::drawComplexControl(control, atNormal, painter, widget);
        };
        if (!scaling() || control != CC_ComboBox
            || !paintScaled<QStyleOptionComboBox>(option, painter, draw))
            QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
        const QWidget* widget) const override
    {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!scaling() || control != CC_ComboBox || !box)
            return QProxyStyle::subControlRect(control, option, part, widget);
        // The part where it falls at Normal, scaled into the control's box.
        QStyleOptionComboBox atNormal = *box;
        atNormal.rect = normalRect(box->rect);
        const QRect normal = [&] {
            const Scaled scaled(*this);
            return QProxyStyle::subControlRect(control, &atNormal, part, widget);
        }();
        const qreal sx = box->rect.width() / qreal(atNormal.rect.width());
        const qreal sy = box->rect.height() / qreal(atNormal.rect.height());
        return QRectF(box->rect.x() + normal.x() * sx, box->rect.y() + normal.y() * sy,
            normal.width() * sx, normal.height() * sy)
            .toAlignedRect()
            .intersected(box->rect);
    }

private:
    // Marks the painting of a part at its Normal size, for the style to answer as at Normal.
    struct Scaled {
        explicit Scaled(const ShownSizeStyle& style)
            : m_style(style)
        {
            ++m_style.m_atNormal;
        }
        ~Scaled() { --m_style.m_atNormal; }
        Scaled(const Scaled&) = delete;
        Scaled& operator=(const Scaled&) = delete;
        const ShownSizeStyle& m_style;
    };

    qreal scale() const { return m_shown.percent() / 100.0; }
    bool scaling() const { return m_atNormal == 0 && !m_shown.isNormal(); }

    QRect normalRect(const QRect& rect) const
    {
        return { 0, 0, std::max(1, static_cast<int>(std::lround(rect.width() / scale()))),
            std::max(1, static_cast<int>(std::lround(rect.height() / scale()))) };
    }

    // The option as at Normal, painted through a scale that fills the control's own box: the
    // style draws its lines and shapes at the pixels of the size shown.
    template <typename Option, typename Draw>
    bool paintScaled(const QStyleOption* option, QPainter* painter, Draw&& draw) const
    {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed || option->rect.isEmpty())
            return false;
        Option atNormal = *typed;
        atNormal.rect = normalRect(option->rect);
        painter->save();
        painter->translate(option->rect.topLeft());
        painter->scale(option->rect.width() / qreal(atNormal.rect.width()),
            option->rect.height() / qreal(atNormal.rect.height()));
        {
            const Scaled scaled(*this);
            draw(&atNormal);
        }
        painter->restore();
        return true;
    }

    static bool grows(PixelMetric metric)
    {
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_DefaultFrameWidth:
        case PM_ComboBoxFrameWidth:
        case PM_ButtonMargin:
        case PM_ButtonDefaultIndicator:
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
        case PM_FocusFrameHMargin:
        case PM_FocusFrameVMargin:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return true;
        default:
            return false;
        }
    }

    static bool paintedThroughScale(PrimitiveElement element)
    {
        switch (element) {
        case PE_IndicatorCheckBox:
        case PE_IndicatorRadioButton:
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
        case PE_FrameDefaultButton:
        case PE_FrameButtonBevel:
        case PE_FrameFocusRect:
        case PE_PanelLineEdit:
        case PE_FrameLineEdit:
            return true;
        default:
            return false;
        }
    }

    const ShownSize m_shown;
    mutable int m_atNormal = 0;
};

// One style for each size shown, kept for the application's life.
QStyle& shownSizeStyle(ShownSize shown)
{
    static std::map<int, QPointer<ShownSizeStyle>> styles;
    QPointer<ShownSizeStyle>& style = styles[shown.percent()];
    if (!style) {
        // On a copy of the application's own style, which a proxy would otherwise take over.
        style = new ShownSizeStyle(QStyleFactory::create(QApplication::style()->name()), shown);
        style->setParent(qApp);
    }
    return *style;
}

} // namespace

void followShownSize(QWidget& control, ShownSize shown)
{
    if (shown.isNormal())
        return;
    control.setStyle(&shownSizeStyle(shown));
    if (auto* box = qobject_cast<QComboBox*>(&control); box && box->lineEdit())
        box->lineEdit()->setStyle(&shownSizeStyle(shown));
}

} // namespace zorbel
