#pragma once

#include "notation/ScoreLayout.h"
#include "notation/ScoreModel.h"
#include "notation/ScoreNames.h"
#include "notation/ScoreOptions.h"

#include <QWidget>
#include <optional>

// The score of a question on a white page: the widget holds the model,
// the teacher's options and the music names it is shown in, lays the
// score out when any of them changes, and paints the layout at the size
// of the widget.
class ScoreView : public QWidget {
    Q_OBJECT
public:
    explicit ScoreView(QWidget* parent = nullptr);

    void setModel(const Score::Model& model);
    const Score::Model& model() const { return model_; }
    void setOptions(const ScoreOptions& options);
    const ScoreOptions& options() const { return options_; }
    void setNames(const ScoreNames& names);
    const ScoreNames& names() const { return names_; }

    const Score::Layout& scoreLayout() const;
    // The bar under a point of the widget, from 0, or none.
    std::optional<int> barAt(const QPointF& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Score::Model model_;
    ScoreOptions options_;
    ScoreNames names_;
    mutable std::optional<Score::Layout> layout_;
};
