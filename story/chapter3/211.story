@1 doorway night | ore sad
[wait 0.5] [music 11 fade]
@2 | ore wry scratch | close
ore: そっか。……起こして、ごめん。\nこれだけ渡したら、帰るからさ。
@3 kano_room night drawn | jelly
チェーンのすきまに、ゼリーを通す。\n刑務所の面会みたいだが、\nどっちが中なのかは、わからない。
@4 | kano surprised clasp jelly home | door_chain
kano: これのために、来てくれたの？\n傘もささないで？
@5 | kano evasive cover home | close | door_chain
kano: ……あ。こほ。こほ、こほ。
@6 doorway night | ore wry
ore: 思い出したみたいに咳するんだな。
@7 kano_room night drawn | kano sad home | door_chain
kano: 右足、びしょびしょ。\nその靴で雨の日に走ったら、だめだよ。\n[俺]くんが風邪ひいちゃう。
@8 doorway night | ore smile | close
ore: 平気だって。左は無事だから、\n平均すれば、生乾きだ。
@9 kano_room night drawn | kano moved home | close | door_chain
kano: ……ばか。\nごめんね。わたし、[俺]くんに\nこんなこと、させたいんじゃなくて。
@10 | kano worried clasp home | close | door_chain
kano: あのね。ほんとは、わたし――
@11 | kano shock home | tilt | door_chain | focus
kano: あっ、だめ、出てきちゃ……！\nお、おやすみ！ [music off fade]
@12 doorway night | close
[effect SE_DOOR_CLOSE_LAUGH] [fade]
@13 | ore shock | face
[tap]
@14 | ore surprised back
kano: ……ゼリー、ありがとう。\nだいじに飲むね。だから、帰ってね。
@15 | ore away left
ドアごしの声に、鍵の音がつづいた。\n上と下、ふたつとも。 [music 17]
@16 | ore doubt | close
ore: ……出てきちゃ、だめ？\n何が。鼻水が？
@17 apartment night | ore away back | rain
「ほんとは」の続きは、ドアの向こうだ。\n来た道を、来たときの倍かけて戻った。
@19 izakaya_front night | rain
[music 3 fade] [fade]
@20 izakaya night | gonda neutral drink | izakaya_table
[tap]
@21 | gonda neutral left y=60 | izakaya_table | ore sad scratch right y=-60
ore: ……ただいま。\n俺の席、まだある？
@22 | gonda serious crossed | close
ゴンダ: 保全してある。から揚げも一個。\nして、捜索の結果は。
@23 | ore sigh | close
ore: 証拠不十分。玄関で、閉廷。\n……なんでもいいから、強いのをくれ。
@24 swirl | ore closed drink | tilt
靴はまた、どこかへ運ばれていった。\n俺はドアの閉まる音を薄めるために、\nつがれた端から飲んだ。
@25 izakaya night | beer
[fade]
-> 219
