@1 bar night | ore think chin | bar_counter layered
[wait 0.5] [music 14]
@2 | ore doubt | close pan-right
ore: なんだか、初めての気がしなくて。\n……俺たち、前にどこかで会ってない？
@3 | gal surprised | close | glass_lips
グラスが、唇の手前で止まった。\n俺は、その顔をじっと見る。\n目もとに、何か引っかかるものがある。
@4 | gal worried drink glass | close pan-left
寒い場所だった気がする。\nでも視線を少し上げると、金色とピンクが、\n記憶をぜんぶ塗りつぶしてしまう。
@5 | gal worried left | ore laugh scratch right | bar_counter layered
ore: いや、ないな。ごめん。\nその髪を見て、忘れるわけがない。
@6 | gal pout chin | close pan-left
gal: ……おっそ。しかも、はずすし [small]
[gauge gal]
-> 312
