@1 station_front day | kano date smile left | ore serious chin right
[wait 0.5] [music off fade]
ore: わかった。前髪だ。\n……ちがう？　じゃあ、耳のやつ。\nあ、つけてない。
@2 | ore fluster point | close
ore: 背だ！　背が伸びた！\n二センチくらい！ [music 17]
@3 | kano date sigh
kano: 三回はずれ。\n最後のは、ちょっと惜しかったけど。
@4 | her_shoes
kano: 正解は、靴でした。\nあんなに、こつこつ鳴らしたのに。
ore: 顔を見ようと思ってたんだ。\nきょうは、重点的に。
@5 | kano date wry clasp | close
「なにそれ」と、彼女は笑って許した。\n許すのが早い。期待していなかった人の速さだ。
@6 | kano date smile walk left | ore wry walk right | wide
[gauge kano]
ore: 次は当てるよ。\nできれば、四択にしてくれ。
@7 sky day
[fade]
-> 403
