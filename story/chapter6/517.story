@1 apartment day
[loading]
[wait 0.5] [music off fade]
[tap]
[fade]
@2 | gal date serious left | ore serious right
[music 11 fade]
@3 | gal date smirk gift bun | held milk x=70 y=230 scale=0.6
gal: はい、あんパンと牛乳。\nウチのぶんもあげる。\nいま、甘いもの見ると泣きそう。
@4 | gal date neutral left | ore worried drink milk right
ore: 二〇三号室……カーテン、閉まってるな。\n洗濯物も出てない。
[fade]
@14 doorway day | peek
[tap]
@15 sky day
[tap]
@16 apartment day | gal date sigh left | ore closed right | wide
[music off fade] [fade]
@17 doorway day | close | peek
四十分、何も起きなかった。\nほんとうに寝ているのかもしれない。\n帰りにゼリーでも買おうか、と思いはじめた。
@18 doorway day open | kano neutral home | wide | peek
[effect SE_DOOR_OPEN]
@19 | kano doubt home | close | focus
出てきた。部屋着だ。顔色は、とてもいい。\nその顔が、すっと、こちらを向く。
@20 apartment day | gal date shock | close tilt
gal: やばっ。\nボロくん、ごめん！
@21 | ore shock left | gal date shock reach to-chest right | tilt-left | speed
何が、と聞く前に、えり首をつかまれた。\n空と電柱が、ぐるりと回る。
[effect SE_DON2] [fade]
@23 still13
背中に、塀。\n口に、手のひら。\nまつげの本数がわかる距離に、\n[ギャル]の顔があった。 [effect SE_HOLD]
@24 apartment day | kano walk home distant
[fade]
@25 | gal date fluster | face
[tap]
@26 | ore fluster left | gal date shy reach to-mouth right | close tilt
サンダルの音が、階段を下りて、近づいてくる。\n心臓がうるさい。……いや、ちがう。\nこの速いほうは、俺のじゃない。 [music 21 fade]
@27 | ore evasive | face | focus
[question 3]
* じっとする [gal +9] -> 518
* 猫のまね [gal +4] -> 519
* 焼き鳥の\n匂いがする [gal -2] -> 520
