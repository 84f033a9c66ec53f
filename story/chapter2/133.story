!chapter-end

@1 campus night
[loading]
[wait 0.5] [music 2 fade]
[tap]
[fade]
@3 club_room night | gonda smile walk x=200 | wide
夜。くたびれ果てて、部室で伸びていると、\nドアがあいた。親友のゴンダだ。法学部。\n口の軽さで、右に出る者はない。 [effect SE_DOOR_OPEN]
@4 | ore worried
ore: ゴンダ。友だちの話なんだけどさ。\nその友だちの彼女が、家にいるって言って、\n家にいなかったんだ。
@5 | gonda serious point | focus
ゴンダ: 開廷する。傍聴人は閉め出した。\n「友だち」は、前へ。\nそのパーカーのままでよろしい。 [effect SE_DOOR_CLOSE]
@6 | gonda closed crossed left | ore worried shrug right
宛先ちがいの一通から、順に話した。\n一日歩きまわったのに、口にしてみると、\n確かなことは、ひとつも増えていなかった。
@7 | ore sad clasp | close
ore: ……裁判長。\n友だちは、考えすぎでしょうか。
@8 | gonda think hold senbei | close
ゴンダは眼鏡をふき、天井を見あげ、\n俺のせんべいを二枚、証拠として押収した。
@9 burst | gonda laugh point
ゴンダ: 判決、彼女は無罪！\n理由はあとで考える。\nだいたい、男と歩いたくらいで有罪なら、\nきりがない。
@10 club_room night | gonda smile left | ore moved right
ore: だよな！　ありがとう、ゴンダ。\n友だちも、これで今夜は眠れるよ。
@11 | ore closed | close | dream
持つべきものは、雑な親友である。\n肩の荷が、すうっと下りていく。\n……「きりがない」？
@12 | gonda smile peace | close
ゴンダ: おまえの[カノジョ]だって、この前の土曜、\n駅裏の沓沢ビルに、裏口から男と入ってったぞ。\n背の高い、灰色の髪の。な、よくある話だ。 [effect SE_GIWAKU2]
@13 | ore shock | face | shock
ore: ……土曜？\nリツじゃ、なくて？
@14 back_street night | otoko away distant x=50 | kano away distant x=-40 | think
駅裏の、沓沢（くつざわ）ビル。\n土曜日に住所がつき、影に灰色の髪が生えた。\n次の土曜まで、あと四日。
