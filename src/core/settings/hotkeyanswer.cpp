/*
 * Sorts a hotkey prompt's answer by its length: an empty answer removes the hotkey, a single
 * character sets its upper-cased code, and anything longer is refused.
 */
#include "core/settings/hotkeyanswer.h"

namespace hotkeyanswer {

Answer read(const std::optional<QString>& given) {
    const QString answer = given.value_or(QString());
    if (answer.isEmpty()) return {Answer::Kind::Remove, 0};
    if (answer.size() > 1) return {Answer::Kind::TooLong, 0};
    return {Answer::Kind::Set, answer.toUpper()[0].unicode()};
}

}  // namespace hotkeyanswer
