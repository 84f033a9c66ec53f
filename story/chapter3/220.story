@1 izakaya night | ore serious fists
[wait 0.5] [music 3]
ore: 俺の相棒です。勤続四年、無遅刻無欠勤。\n最近ちょっと、口が開いてるだけで、\n悪いやつじゃないんです。
@2 | gal work laugh clasp | close
gal: あっはは！　靴かばう客、はじめて！\n待って、むり、げほっ、おなか痛い！
[ギャル]は、むせるまで笑った。\n笑いすぎたのか、目のふちが赤い。
@3 | old_sneaker
[tap]
@4 | gal work tender | close
靴の中には、丸めた新聞紙が\nつま先まで、きっちり詰めてあった。\nその頭を、ぽんぽんとなでて言う。
@5 | gal work wink point
gal: ウチが見た中で、いちばんボロくて、\nいちばん愛されてる靴だわ。\nよろしくね、ボロくん。
@6 sparkle | gal work grin peace
[gauge gal]
@7 izakaya night | gal work grin left | ore wry scratch right
ore: よかったな、名前がついたぞ。\n……え。ボロくんって、俺のほう？
@9 | ore smile | close
ひどいあだ名だ。\nなのに、この店に来て、はじめて笑っていた。
-> 223
