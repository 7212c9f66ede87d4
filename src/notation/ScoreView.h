#pragma once

#include "notation/ScoreLayout.h"
#include "notation/ScoreModel.h"
#include "notation/ScoreOptions.h"

#include <QWidget>
#include <optional>

// The score of a question on a white page: the widget holds the model and
// the teacher's options, lays the score out when either changes, and
// paints the layout at the size of the widget.
class ScoreView : public QWidget {
    Q_OBJECT
public:
    explicit ScoreView(QWidget* parent = nullptr);

    void setModel(const Score::Model& model);
    const Score::Model& model() const { return model_; }
    void setOptions(const ScoreOptions& options);
    const ScoreOptions& options() const { return options_; }

    const Score::Layout& scoreLayout() const;
    // The bar under a point of the widget, from 0, or none.
    std::optional<int> barAt(const QPointF& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Score::Model model_;
    ScoreOptions options_;
    mutable std::optional<Score::Layout> layout_;
};
