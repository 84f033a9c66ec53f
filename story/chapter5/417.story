@1 street night down
[wait 0.5] [music 1 fade]
@2 | ore walk neutral | wide
[tap]
ひとりになって、商店街を歩いて帰った。\nコロッケ屋が、シャッターを下ろしている。
@3 residential night | ore away | wide
[tap]
@4 ore_room night | ore sigh
ore: ただいま。……いい日だったよな。\n最後のほうは、ともかく。\n四捨五入すれば、いい日だ。
@5 | ore surprised | face | focus
パーカーを脱ぎかけて、手が止まった。\n別れぎわに、聞いていない言葉がある。 [effect SE_GIWAKU2]
@6 campus dusk | kano smile wave | flashback
[tap]
@7 street dusk | kano summer tender wave | close | flashback
「またあした」。デートの終わりには、\n会う予定がなくても、彼女はそう言う。\nお盆の帰省の前の日にさえ、言った。
@8 park dusk summer | kano summer laugh wave | flashback
あしたは会えないだろ、と笑ったら、\n「おまじないだから、いいの」と言っていた。\nあしたも続きますように、の略だそうだ。
@9 station_front dusk | kano date away distant | flashback
きょうは、言わなかった。\nなんでも数える人が、言い忘れるはずがない。
@11 ore_room night | dim | item_memo
[tap]
@12 | ore sad | close
ポケットの底から、原稿が出てきた。\n一行のまま、しわだけが増えている。\n言わなかったのは、おたがいさまだ。
@13 sky night
あと数時間で、土曜になる。\n次の土曜も、同じ場所で。\nその「次」が、とうとう来る。
-> 441
