@1 izakaya night | kano smile left | ore wry right
[wait 0.5] [music 3 fade]
@2 | ore wry gift pouch
ore: そうだ、これ。講義室に落ちてた。\nこれを届けに来たんだ。\nそれだけ。ほかに用はない。
@3 | kano surprised clasp
kano: あっ、探してたの！\n……よく、ここがわかったね？
@4 | ore evasive scratch
ore: 散歩してたら、たまたま。\nほら、俺、散歩同好会だから。
@5 | ritsu neutral back x=190 | shoji low | kano evasive x=-90
そのとき、ついたてから頭がひとつ出た。\n背は高くない。男でもない。\n親友のリツだった。
@6 | kano wry clasp | close
kano: ……ごめん、じつは同好会の集まりなの。\n顧問の先生の、七十歳のお祝いの相談。\nほんとだよ？
@8 | ore surprised point
ore: 俺も会員だよな？\nたったいま、名乗ったよな？
@9 | ritsu neutral crossed
リツ: あんたに言うと、ゴンダに漏れる。\nそういうことになってる。\n会議は終わり。その子、送ってって。
[music off fade] [fade]
@10 street night
[loading]
[music 4 fade] [fade]
@11 | kano neutral walk left | ore smile walk right | wide
ore: なんだ、先生のお祝いか。\n言ってくれれば、\n肩たたき券くらい作ったのに。
@12 | kano laugh cover
kano: 先生、それの語源を調べちゃうよ。\n……くしゅん。
@13 | kano closed left | ore worried right
ore: 冷えてきたな。\nもう十月も後半だもんな。
@14 sky night
[fade]
@15 street night | plasters four tucked
「おまたせ」の謎は解けた。影の謎は残った。\n隣で彼女が、手を袖に引っこめた。\n一瞬見えた絆創膏が、朝より一枚多い気がする。
kano: ……なあに？\nさっきから、こっちを五回見てる。
@16 | kano neutral | close
ore: ああ、いや。その……。
[question 1]
* その指、\n痛くない？ [kano +6] -> 7
* 寒いな [kano +0] -> 27
* ほんとうに\n料理のけが？ [kano -6] -> 28
