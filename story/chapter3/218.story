!cleared-road
!bad-end retry 208

@1 doorway night
[wait 0.5] [music 4]
@2 apartment night | flapping_sheet
外に出ると、雨はあがっていた。\n二〇三号室のベランダで、大きな何かが\nばさりと動いた。洗濯物だろう。
@3 sky night
[wait 0.5]
@4 residential night | ore laugh walk
ore: 猫かあ。\nそうかあ、猫だったかあ。
@5 | ore smile chin | close
灰色の髪の男というのも、\nゴンダの見まちがいだろう。\n灰色だし、だいたい合っている。
@6 sparkle | ore closed clasp
疑って、走って、笑って終わった。\nいい夜だ。足どりまで、ふわふわする。
@7 residential night | ore away back
ほんとうに、ふわふわする。\n靴の中で、何かが余っている感じだ。\n幸せとは、こういうものかもしれない。
@8 station_front night
[music off fade] [fade]
@9 train night | ore closed back
[loading]
[wait 0.5] [effect SE_TRAIN1]
[effect SE_TRAIN2]
[tap]
[stop SE_TRAIN2]
[tap]
@10 genkan night his open
[effect SE_DOOR_CLOSE] [music 1 fade] [fade]
@11 genkan night his | ore smile
[tap]
@12 | ore smile wave | close
ore: ただいま、俺の部屋。\n聞いてくれ。猫だったよ。
@13 | old_sneaker
靴を脱ぐ。きょうもよく働いた。\nさて、靴下も、と手をのばして――
@14 | ore shock | close tilt | shock
かかとが、ふくらはぎにあった。 [effect SE_GIWAKU2]
@15 | ore doubt chin
ore: ……俺の足、縮んだ？\n雨で？
@16 | dim | item_socks
灰色。厚手。かかとに、つくろった跡。\nそして「28」の文字。\n俺の足は、二十五・五だ。
@17 kano_room night drawn | close | flashback
そういえば俺の靴下は、しぼったまま\nあの玄関に置いてきた。\nではこれは、誰が、あの部屋で脱いだ？
@18 burst | ore surprised point
――わかった。俺へのプレゼントだ。\n子どもの服と同じで、\n大きくなるのを見こして買ったのだ。
@19 hearts | ore moved clasp | close
ore: まだ伸びるって、信じてくれてるんだ。\n二十二の俺を……！
@20 genkan night his | dim | item_socks | dream
しかも、肌になじむよう履き古して、\n穴まであけて、つくろってある。\n手間のかけ方が、ふつうじゃない。
@21 | dim | item_socks scale=1.25
[{item}]を手に入れました [get ITEM_SOCKS]
@22 | ore surprised phone
[effect SE_PHONE_CALLFROM] [music off]
@23 | ore smile phone | close
ore: お、ゴンダだ。\nちょうどいい、のろけてやろう。
@24 | ore grin call
[effect SE_PHONE_BTN] [stop SE_PHONE_CALLFROM]
@25 izakaya_front night | gonda serious call
ゴンダ: 飲み代三千円が未納だ。……なに、猫？\n靴下？　二十八の？　待て、被告人。\n猫は、靴下をはかんぞ。 [music 17]
@26 genkan night his | ore sigh call
かわいそうに。法律ばかり読んでいると、\n人の真心がわからなくなるのだ。
@27 | ore tender call | close
ore: だから、未来の俺のだよ。\nあしたから、牛乳を飲むことにした。
@28 izakaya_front night | gonda worried call | close
ゴンダ: ひとつだけ答えろ。\nその靴下の持ち主は、今夜、\nはだしでどこに立っていたんだ？
@29 sparkle | ore laugh | dream
ベランダのカーテンが、頭の隅で揺れた。\n俺は靴下を、ポケットの奥へしまう。\nまあ、いいか。
