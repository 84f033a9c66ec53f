@1 izakaya_front night | ore sad phone | rain
[wait 0.5] [music off]
@2 | ore wry scratch | close | rain
寝たのだ。病人だもの、三分で寝る。\nそれを起こしに行くなんて、\n思いやりのある人間のすることじゃない。
@3 | ore away back | rain
俺は店のつっかけを、そろえて脱いだ。\nこんなに思いやりを発揮したのに、\nこんなに安い気分なのは、なぜだろう。
@4 izakaya night | beer
[fade]
-> 219
