@1 back_street dusk | kano neutral clasp parcel left | ore wry scratch right
[wait 0.5] [music 11]
@2 | kano closed | close
kano: そっか、散歩か。\n散歩同好会だもんね。
@3 | ore wry shrug
ore: そうそう。この路地、前から気になってて。\nれんがの、積み方とか。
@4 | kano smile hold ticket
kano: じゃあ、これ。落としたよ。\n……散歩の途中で。
@5 | dim | item_ticket
差し出されたのは、あんみつ無料券だった。\n俺の字で、俺の名前が書いてある。\nしわは、ていねいに伸ばされていた。 [get ITEM_TICKET]
@6 | ore shock | face
知っていたのだ。道具屋から、ずっと。\n知っていて、ふり向かずに、\nここまで俺を連れて歩いてきた。
@7 | kano neutral clasp parcel
kano: 糸巻き、二百十六個あったよ。\n棚が勝手に倒れるなんて、こわいね。
@8 | kano neutral clasp parcel left | ore evasive right
ore: こ、こわいこわい。\n古い店だからなあ。
@9 | kano sad | close
kano: わたしたち、上手だね。\nけんかにならないように、するの。
@10 | kano worried clasp parcel | close
kano: ねえ。ほんとに、聞きたいことない？\nいま聞かれたら、わたし、\nうっかり答えちゃうかもしれないよ。
@11 | ore worried | close | think
ある。三十個ある。\nでも、ひとつ聞けば、ひとつ聞き返される。\n俺にも、聞かれたくないことがある。
@12 | kano worried | face
[music off fade]
@13 | kano neutral clasp parcel left | ore wry wave right
ore: ……面接、がんばれよ。\n[カノジョ]なら、受かるよ。
@14 | kano away | wide pan-right
kano: うん。\n……その券、きょうまでだからね。\nなんでも、期限はあるんだよ。
@15 back_street dusk | ore away | wide
[fade]
-> 133
