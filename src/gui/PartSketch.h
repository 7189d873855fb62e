// SPDX-License-Identifier: GPL-3.0-or-later
// PartSketch: the small dimensioned drawing on each input tab that shows which number goes
// where, with the dimension of the focused field drawn in the highlight colour.
#pragma once

#include <QString>
#include <QWidget>

namespace frustik {

class PartSketch : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Cone, SquareToRound };

    PartSketch(Kind kind, QWidget* parent = nullptr);

    // The field whose dimension is highlighted (its control name); empty for none.
    void SetHighlighted(const QString& controlName);
    QString Highlighted() const { return FHighlighted; }
    // The unit written after the length captions ("mm", "cm", "in").
    void SetUnit(const QString& unit);

    QSize sizeHint() const override { return {320, 180}; }
    QSize minimumSizeHint() const override { return {240, 130}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCone(class QPainter& p, const QRectF& area);
    void PaintSquare(class QPainter& p, const QRectF& area);

    Kind FKind;
    QString FHighlighted;
    QString FUnit = "in";
};

} // namespace frustik
